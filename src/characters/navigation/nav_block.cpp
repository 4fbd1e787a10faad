/*
 * Combines the entries that share one slot into a single answer: a direction needs the consent of
 * all of them, and their costs add up.
 */
#include "characters/navigation/nav_block.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "world/grids/grid_3by3.h"

namespace hamletry {

Vec3 NavPoint::Position() const { return object->TransformPoint(offset); }

bool NavBlockInfo::IsLadder() const { return Grid3By3::CompareSlotData(SlotData::AnyLadder, BlockType); }

NavBlock::Openings::Openings(const NavBlock& block) {
    for (const NavBlockInfo& info : block.NavBlockList) {
        std::uint32_t listed = 0;
        for (NavDirection direction : info.DirectionInfo->AllowedDirections)
            listed |= 1u << static_cast<int>(direction);
        // Entries listing directions 0 and 2 (binary 101) and 0 and 1 (011) leave at most
        // direction 0 (001).
        bits &= listed;
    }
}

bool NavBlock::AllowsDirection(NavDirection direction) const {
    // A block without entries allows every direction, just as its cost is zero.
    return std::ranges::all_of(NavBlockList, [direction](const NavBlockInfo& info) {
        const NavDirections& listed = info.DirectionInfo->AllowedDirections;
        return std::ranges::find(listed, direction) != listed.end();
    });
}

int NavBlock::GetMovementCost() const {
    int cost = 0;
    for (const NavBlockInfo& info : NavBlockList) cost += info.TravelCost;
    return cost;
}

bool NavBlock::HasSolid() const { return std::ranges::any_of(NavBlockList, &NavBlockInfo::IsSolid); }

// Also true of an empty list, for which `HasSolid` is false.
bool NavBlock::IsAllSolid() const { return std::ranges::all_of(NavBlockList, &NavBlockInfo::IsSolid); }

}  // namespace hamletry
