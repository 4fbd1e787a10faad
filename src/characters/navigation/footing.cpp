#include "characters/navigation/footing.h"

#include <algorithm>
#include <tuple>

#include "characters/navigation/pathfinding_system.h"
#include "engine/scene/object.h"
#include "world/grids/grid_3by3.h"

namespace hamletry {
namespace {

/// From one floor to the next above it.
constexpr float Headroom = 1.75f;

const PathfindingSystem& Graph() { return *PathfindingSystem::Instance; }

/// Of a slot that has a block; its middle when the block names none.
Vec3 WaypointOf(Int3 slot) {
    const auto& point = PathfindingSystem::NavigationTransform(*Graph().BlockByCoordinate(slot))->navigationCenter;
    return point ? point.Position() : Grid3By3::GetPositionFromSlotCoordinates(slot);
}

bool LeadsSomewhere(Int3 slot) {
    return std::ranges::any_of(NavInfo::AllDirections(), [slot](NavDirection way) {
        return Graph().CanStep(slot, slot + NavInfo::DirectionDisplacement(way));
    });
}

}  // namespace

bool HasRoomToStand(Int3 slot) {
    if (!Graph().IsUsable(slot)) return false;
    // Nothing is built over the edge of the grid, and the doorsteps beyond two of its sides all share one slot.
    if (!Grid3By3::InBounds(slot)) return true;
    const float feet = WaypointOf(slot).y;
    if (feet > Grid3By3::GetPositionFromSlotCoordinates(slot).y) return false;
    const Int3 above = slot + Dir::Up;
    if (!Graph().BlockByCoordinate(above)) return true;
    return Graph().IsUsable(above) && (IsOnLadder(above) || WaypointOf(above).y - feet > Headroom);
}

bool IsOnLadder(Int3 slot) {
    const NavBlock* block = Graph().BlockByCoordinate(slot);
    return block && PathfindingSystem::NavigationTransform(*block)->IsLadder();
}

std::optional<Vec3> NearestFooting(Vec3 position) {
    const Vec3 waist = position + Axis::Up * 0.5f;
    std::optional<Vec3> nearest;
    std::tuple<float, int, int, int> best;
    for (const auto& [slot, block] : Graph().RegisteredBlocks) {
        // The blocks come in no order, so ties are settled by the slot.
        const std::tuple rank{glm::distance(Grid3By3::GetPositionFromSlotCoordinates(slot), waist), slot.y, slot.x,
                              slot.z};
        if ((nearest && best < rank) || !HasRoomToStand(slot) || IsOnLadder(slot) || !LeadsSomewhere(slot)) continue;
        nearest = WaypointOf(slot);
        best = rank;
    }
    return nearest;
}

}  // namespace hamletry
