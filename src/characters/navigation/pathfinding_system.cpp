/*
 * Keeps the registries of blocks, props and characters, the first two in tables by slot. The first
 * system created becomes `Instance`, through which components enter and withdraw their
 * registrations. Withdrawing the last one at a slot also erases the slot's entry, so finding an
 * entry means that something is registered there. The searches use the same tables and write their
 * notes into the blocks.
 */
#include "characters/navigation/pathfinding_system.h"

#include <algorithm>

#include "characters/people/character_component.h"
#include "characters/props/prop_component.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace hamletry {
namespace {

using PropsBySlot = std::unordered_map<Int3, PathfindingSystem::Props>;

void List(PropsBySlot& lists, Int3 slot, Ref<PropComponent> prop) {
    auto& props = lists[slot];
    // Interaction points of one prop may share an approach slot, where the prop is still listed
    // once.
    if (std::ranges::find(props, prop) == props.end()) props.push_back(prop);
}

void Unlist(PropsBySlot& lists, Int3 slot, Ref<PropComponent> prop) {
    const auto found = lists.find(slot);
    if (found == lists.end()) return;
    std::erase(found->second, prop);
    // An empty list has to go, since `IsInteractionPoint` takes the mere presence of a slot as its
    // answer.
    if (found->second.empty()) lists.erase(found);
}

}  // namespace

void PathfindingSystem::OnCreate() {
    // Most slots that a search asks for hold no block, which a sparse table tells at once.
    RegisteredBlocks.max_load_factor(0.3f);
    // A later system gives up its own object and leaves `Instance` alone.
    if (Instance)
        Owner().Destroy();
    else
        Instance = this;
}

void PathfindingSystem::RegisterNavBlock(Int3 slot, std::shared_ptr<const NavInfo> directions, SlotData blockType,
                                         int travelCost, const Object& source, NavPoint gridCenter,
                                         NavPoint navigationCenter, int priority) {
    RegisterNavBlock(slot, {NavBlockInfo::IdOf(source), std::move(directions), blockType, travelCost,
                            std::move(gridCenter), std::move(navigationCenter), priority});
}

void PathfindingSystem::RegisterNavBlock(Int3 slot, NavBlockInfo info) {
    // Creates the block on a slot's first registration. Later ones are appended without a check
    // for the same source, and their order decides between waypoints of equal priority. Adding a
    // block does not move the others, so pointers to them hold.
    NavBlock& block = RegisteredBlocks[slot];
    block.Coordinates = slot;
    block.NavBlockList.push_back(std::move(info));
}

void PathfindingSystem::UnregisterNavBlock(Int3 slot, const Object& source) {
    const auto found = RegisteredBlocks.find(slot);
    if (found == RegisteredBlocks.end()) return;
    auto& infos = found->second.NavBlockList;
    // Matches by address alone and removes every registration that the source has here.
    std::erase_if(infos, [&](const NavBlockInfo& info) { return info.ObjectId == NavBlockInfo::IdOf(source); });
    // Left in place, an empty block would have no registration to forbid a direction.
    if (infos.empty()) RegisteredBlocks.erase(found);
}

// Drops the block with the registrations of all sources.
void PathfindingSystem::UnregisterNavBlock(Int3 slot) { RegisteredBlocks.erase(slot); }

const NavBlock* PathfindingSystem::BlockByCoordinate(Int3 slot) const {
    const auto found = RegisteredBlocks.find(slot);
    return found == RegisteredBlocks.end() ? nullptr : &found->second;
}

bool PathfindingSystem::IsUsable(Int3 slot) const {
    const NavBlock* block = BlockByCoordinate(slot);
    return block && !block->HasSolid() && !BlockedNavBlocksCoordsHash.contains(slot);
}

bool PathfindingSystem::CanStep(Int3 from, Int3 to) const {
    const NavBlock *here = BlockByCoordinate(from), *there = BlockByCoordinate(to);
    // `from` is not tested for closure, so a character can still leave a slot that was closed
    // around it.
    if (!here || !there || BlockedNavBlocksCoordsHash.contains(to)) return false;
    // Several directions share a displacement: five lead straight up. Each must meet its own
    // opposite, so `UpLeft` here needs `DownLeft` above, and a `Down` there does not serve. Slots
    // that are not neighbours match no displacement.
    return std::ranges::any_of(NavInfo::AllDirections(), [&](NavDirection direction) {
        return from + NavInfo::DirectionDisplacement(direction) == to && here->AllowsDirection(direction) &&
               there->AllowsDirection(NavInfo::OppositeDirections(direction));
    });
}

void PathfindingSystem::AddCharacter(CharacterComponent& character) { Characters.emplace_back(character); }

void PathfindingSystem::RemoveCharacter(CharacterComponent& character) {
    // Compares addresses; a character that is not listed is ignored.
    const auto found = std::ranges::find(Characters, &character, &Ref<CharacterComponent>::Get);
    if (found != Characters.end()) Characters.erase(found);
}

std::vector<const NavBlock*> PathfindingSystem::BlocksOccupiedByCharacters(
    const CharacterComponent* askingCharacter) const {
    std::vector<const NavBlock*> occupied;
    for (const auto& character : Characters) {
        if (character.Get() == askingCharacter) continue;
        // A block with two occupants is returned twice, and a slot without a block is left out.
        for (Int3 slot : character->OccupiedCoordinates())
            if (const NavBlock* block = BlockByCoordinate(slot)) occupied.push_back(block);
    }
    return occupied;
}

void PathfindingSystem::AddPointOfInterest(PropComponent& prop) {
    List(RegisteredPointsOfInterest, prop.GetGridCoords(), prop);
    RegisterApproachingPointsOfProp(prop);
}

void PathfindingSystem::RemovePointOfInterest(PropComponent& prop) {
    // Asks about the slot, not about this prop; `Unlist` ignores a prop that is not in the list.
    if (!RegisteredPointsOfInterest.contains(prop.GetGridCoords()))
        return Log::Warning("No props exist at the location");
    Unlist(RegisteredPointsOfInterest, prop.GetGridCoords(), prop);
    UnregisterApproachingPointsOfProp(prop);
}

void PathfindingSystem::RegisterApproachingPointsOfProp(PropComponent& prop) {
    for (const auto& point : prop.interactionPointsList)
        if (point.approachingPointTransform)
            List(RegisteredApproachingPointsOfProps, point.GetApproachingPointCoords(), prop);
}

void PathfindingSystem::UnregisterApproachingPointsOfProp(PropComponent& prop) {
    // Reads the slots anew, so a prop must be withdrawn before its points move, or the old entries
    // stay.
    for (const auto& point : prop.interactionPointsList)
        Unlist(RegisteredApproachingPointsOfProps, point.GetApproachingPointCoords(), prop);
}

const PathfindingSystem::Props* PathfindingSystem::GetPropFromInteractionPoint(Int3 slot) const {
    // The result points into the table and holds only until the slot's list is erased.
    const auto found = RegisteredApproachingPointsOfProps.find(slot);
    return found == RegisteredApproachingPointsOfProps.end() ? nullptr : &found->second;
}

}  // namespace hamletry
