/*
 * Finds routes, strolling places and reachable props with one flood over the registered blocks.
 * The searches differ in the closed slots they respect, the order of directions and the `judge`
 * that decides whether the flood goes on from a block. Since the notes live in the blocks
 * themselves, one search must finish before the next begins, and no block may be removed
 * meanwhile.
 */
#include <algorithm>

#include "characters/navigation/pathfinding_system.h"
#include "characters/people/character_component.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"

namespace hamletry {
namespace {

/// What a search makes of a block that the flood can step onto.
enum class Verdict { Enter, PassOver, Stop };

/// The flood that all searches share: first in, first out, and a block is queued again when its cost improves. Its
/// notes are kept in the blocks under its own number, so it costs what it visits and nothing needs resetting.
class Flood {
public:
    Flood(PathfindingSystem& system, const std::unordered_set<Int3>& closedSlots)
        : blocks(system.RegisteredBlocks), closedSlots(closedSlots) {}

    /// Runs until `judge(block, cost)` says stop, the end slot leaves the queue, or the queue is empty.
    void Run(Int3 start, std::optional<Int3> end, const NavInfo::DirectionOrder& order, auto judge) {
        // The start costs 0 and is not judged. Without a block, or in a closed slot, it leaves the
        // queue empty and nothing is reached.
        if (NavBlock* first = OpenBlock(start)) Enter(*first, 0, nullptr);
        // Goes by index, because `Expand` appends to the queue and may move its storage. An empty
        // `end` equals no slot.
        for (std::size_t head = 0; head < queue.size(); ++head)
            if (queue[head]->Coordinates == end || !Expand(*queue[head], order, judge)) return;
    }

    bool Reached(const NavBlock& block) const { return block.searchNumber == number; }

private:
    NavBlock* OpenBlock(Int3 slot) const {
        const auto found = blocks.find(slot);
        return found == blocks.end() || closedSlots.contains(slot) ? nullptr : &found->second;
    }

    void Enter(NavBlock& block, int cost, NavBlock* from) {
        block.Cost = cost;
        block.cameFrom = from;
        block.searchNumber = number;
        queue.push_back(&block);
    }

    /// False when the search has what it wanted.
    bool Expand(NavBlock& block, const NavInfo::DirectionOrder& order, auto& judge) {
        const NavBlock::Openings openings(block);
        for (NavDirection direction : order) {
            if (!openings.Has(direction)) continue;
            NavBlock* next = OpenBlock(block.Coordinates + NavInfo::DirectionDisplacement(direction));
            if (!next) continue;
            const int cost = block.Cost + next->GetMovementCost();
            // From a block at cost 3 into one that costs 2, the offer is 5: a note of 5 or less
            // stands, while a note of 6 is replaced and the block queued again. On a tie the
            // earlier route stays.
            if (Reached(*next) && next->Cost <= cost) continue;
            if (!next->AllowsDirection(NavInfo::OppositeDirections(direction))) continue;
            // A block that is passed over gets no note, so another neighbour may offer it again.
            const Verdict verdict = judge(*next, cost);
            if (verdict == Verdict::Stop) return false;
            if (verdict == Verdict::Enter) Enter(*next, cost, &block);
        }
        return true;
    }

    static inline std::uint64_t searchesSoFar = 0;
    // Numbers begin at 1, so the 0 of a new block never counts as reached.
    const std::uint64_t number = ++searchesSoFar;
    std::unordered_map<Int3, NavBlock>& blocks;
    const std::unordered_set<Int3>& closedSlots;
    std::vector<NavBlock*> queue;
};

// With a limit of 5, cost 4 is within and cost 5 is not.
bool IsWithin(int cost, int maxDistance) { return maxDistance < 0 || cost < maxDistance; }

// Drawn once per search, so the whole flood leans the same way.
NavInfo::DirectionOrder ShuffledDirections() {
    NavInfo::DirectionOrder order = NavInfo::AllDirections();
    for (int last = NavInfo::DirectionCount - 1; last > 0; --last)
        std::swap(order[last], order[Random.Range(0, last + 1)]);
    return order;
}

bool IsPlaceToLinger(const NavBlock& block) {
    return std::ranges::none_of(block.NavBlockList, [](const NavBlockInfo& info) {
        return info.IsLadder() || info.BlockType == SlotData::Stairs;
    });
}

}  // namespace

std::optional<PathfindingSystem::Path> PathfindingSystem::FindPath(Int3 start, Int3 end, int maxDistance) {
    const NavBlock* last = BlockByCoordinate(end);
    // Even a closed or solid slot is a path to itself, whatever the limit.
    if (last && start == end) return Path{last};

    Flood flood(*this, BlockedNavBlocksCoordsHash);
    // Tested first, because a flood towards an unusable end would visit everything within reach
    // before failing. Without a run, the end's block lacks this flood's number and counts as not
    // reached.
    if (IsUsable(end))
        flood.Run(start, end, NavInfo::AllDirections(), [maxDistance](const NavBlock&, int cost) {
            return IsWithin(cost, maxDistance) ? Verdict::Enter : Verdict::PassOver;
        });
    if (!last || !flood.Reached(*last)) {
        Log::Info("No path found, no block for: {}", end);
        return std::nullopt;
    }
    Path path;
    // The start was entered without a `cameFrom`, which ends the walk back.
    for (const NavBlock* block = last; block; block = block->cameFrom) path.push_back(block);
    std::ranges::reverse(path);
    return path;
}

std::vector<NavBlockInfo> PathfindingSystem::PathToDestination(const CharacterComponent& askingCharacter, Int3 end,
                                                               Path& blocks) {
    blocks = FindPath(askingCharacter.GetDepartureCoordinates(), end, -1).value_or(Path{});
    std::vector<NavBlockInfo> waypoints;
    lastPathPoints.clear();
    for (const NavBlock* block : blocks) {
        // The pointer can be followed because a block is erased together with its last
        // registration. Blocks without a waypoint stay in the list, which keeps it in step with
        // `blocks`.
        const NavBlockInfo& waypoint = waypoints.emplace_back(*NavigationTransform(*block));
        if (waypoint.navigationCenter) lastPathPoints.push_back(waypoint.navigationCenter.Position());
    }
    return waypoints;
}

const NavBlockInfo* PathfindingSystem::NavigationTransform(const NavBlock& block) {
    const auto best = std::ranges::max_element(block.NavBlockList, {}, &NavBlockInfo::navigationCenterPriority);
    return best == block.NavBlockList.end() ? nullptr : &*best;
}

std::vector<Int3> PathfindingSystem::FindEndPointsByDistance(Int3 start, int maxDistance, int maxPointsToFind) {
    std::vector<Int3> found;
    int budget = maxDistance;
    Flood(*this, BlockedNavBlocksCoordsHash).Run(start, {}, ShuffledDirections(), [&](const NavBlock& block, int) {
        // The budget counts blocks, not cost: with `maxDistance` 3 the first three offers are
        // entered. From the fourth on, blocks are only collected or passed over, so the results
        // border the flooded area.
        if (budget > 0) {
            --budget;
            return Verdict::Enter;
        }
        if (!IsPlaceToLinger(block)) return Verdict::PassOver;
        found.push_back(block.Coordinates);
        return std::ssize(found) >= maxPointsToFind ? Verdict::Stop : Verdict::PassOver;
    });
    return found;
}

PathfindingSystem::Props PathfindingSystem::FindPointsOfInterestInRangeEfficient(Int3 start, int maxDistance,
                                                                                 int maxPointsToFind) {
    Props found;
    Flood(*this, BlockedPropsCoordsHash).Run(start, {}, NavInfo::AllDirections(), [&](const NavBlock& block, int cost) {
        if (!IsWithin(cost, maxDistance)) return Verdict::PassOver;
        const Props* props = GetPropFromInteractionPoint(block.Coordinates);
        if (!props) return Verdict::Enter;
        // The whole list is taken before counting: 3 found, a limit of 4 and 2 props here return
        // 5. A prop with several approach slots can appear more than once.
        found.insert(found.end(), props->begin(), props->end());
        return std::ssize(found) >= maxPointsToFind ? Verdict::Stop : Verdict::Enter;
    });
    return found;
}

}  // namespace hamletry
