#pragma once

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "characters/navigation/nav_block.h"
#include "engine/scene/component.h"

namespace hamletry {

class CharacterComponent;
class PropComponent;

/// The walkable structure of the town: blocks by slot, the usable props and the characters, and the searches over
/// them. Edges are not stored: a step is possible when both of its blocks allow it.
class PathfindingSystem : public Component {
public:
    using Props = std::vector<Ref<PropComponent>>;
    using Path = std::vector<const NavBlock*>;  ///< Good until the next change of the registry.

    static inline Ref<PathfindingSystem> Instance;

    bool showRegisteredBlocksDebug = false, showRegisteredPropsDebug = false;

    /// These are only looked up, never walked by a rule, so their order does not matter.
    std::unordered_map<Int3, NavBlock> RegisteredBlocks;
    std::unordered_set<Int3> BlockedNavBlocksCoordsHash;  ///< Closed to walking.
    std::unordered_set<Int3> BlockedPropsCoordsHash;      ///< Closed to the prop search.
    std::unordered_map<Int3, Props> RegisteredPointsOfInterest, RegisteredApproachingPointsOfProps;
    std::vector<Ref<CharacterComponent>> Characters;
    std::vector<Vec3> lastPathPoints;  ///< The waypoints of the latest path.

    void RegisterNavBlock(Int3 slot, std::shared_ptr<const NavInfo> directions, SlotData blockType, int travelCost,
                          const Object& source, NavPoint gridCenter, NavPoint navigationCenter, int priority);
    void RegisterNavBlock(Int3 slot, NavBlockInfo info);
    void UnregisterNavBlock(Int3 slot, const Object& source);
    void UnregisterNavBlock(Int3 slot);
    const NavBlock* BlockByCoordinate(Int3 slot) const;
    /// Whether somebody may stand in a slot: it has a block and nothing solid, and is not closed to walking.
    bool IsUsable(Int3 slot) const;
    /// Whether a walk may go from one slot to a neighbouring one as things stand now.
    bool CanStep(Int3 from, Int3 to) const;

    void AddCharacter(CharacterComponent& character);
    void RemoveCharacter(CharacterComponent& character);
    std::vector<const NavBlock*> BlocksOccupiedByCharacters(const CharacterComponent* askingCharacter) const;

    void AddPointOfInterest(PropComponent& prop);
    void RemovePointOfInterest(PropComponent& prop);
    void RegisterApproachingPointsOfProp(PropComponent& prop);
    void UnregisterApproachingPointsOfProp(PropComponent& prop);
    bool IsInteractionPoint(Int3 slot) const { return RegisteredApproachingPointsOfProps.contains(slot); }
    /// Null for a slot that is no approach slot.
    const Props* GetPropFromInteractionPoint(Int3 slot) const;

    /// The searches. Characters pass through one another, so none of them asks who is looking.
    ///
    /// From start to end, both included. The route costs less than `maxDistance`, unless that is negative.
    std::optional<Path> FindPath(Int3 start, Int3 end, int maxDistance);
    /// The waypoints from where a character is to `end`; empty when there is no path.
    std::vector<NavBlockInfo> PathToDestination(const CharacterComponent& askingCharacter, Int3 end, Path& blocks);
    /// The registration that gives a block its waypoint: the highest priority, the earliest among equals.
    static const NavBlockInfo* NavigationTransform(const NavBlock& block);
    /// Places to stroll to: the first met, in a random direction, after `maxDistance` steps of flooding. Never on a
    /// ladder or on stairs.
    std::vector<Int3> FindEndPointsByDistance(Int3 start, int maxDistance, int maxPointsToFind);
    /// The props whose approach slots cost less than `maxDistance` to reach, unless that is negative.
    Props FindPointsOfInterestInRangeEfficient(Int3 start, int maxDistance, int maxPointsToFind);

private:
    void OnCreate() override;
};

}  // namespace hamletry
