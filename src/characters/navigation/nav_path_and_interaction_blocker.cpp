/*
 * Closes a slot by putting its coordinates into the graph's sets, apart from the blocks
 * themselves, so it needs no block there and leaves the registrations untouched.
 */
#include "characters/navigation/nav_path_and_interaction_blocker.h"

#include "characters/navigation/pathfinding_system.h"
#include "engine/scene/object.h"
#include "world/grids/grid_3by3.h"

namespace hamletry {

void NavPathAndInteractionBlocker::OnEnable() {
    Invoke(2, [this] { Block(); });
}

void NavPathAndInteractionBlocker::OnDisable() { Unblock(); }

void NavPathAndInteractionBlocker::Block() {
    coordinates = Grid3By3::GetSlotCoordinatesFromPosition(Owner().Position());
    if (blockPath) PathfindingSystem::Instance->BlockedNavBlocksCoordsHash.insert(coordinates);
    if (blockInteraction) PathfindingSystem::Instance->BlockedPropsCoordsHash.insert(coordinates);
}

void NavPathAndInteractionBlocker::Unblock() {
    if (!PathfindingSystem::Instance) return;
    // Uses the stored slot, not the current position, so an object that has moved opens the slot
    // it closed.
    PathfindingSystem::Instance->BlockedNavBlocksCoordsHash.erase(coordinates);
    PathfindingSystem::Instance->BlockedPropsCoordsHash.erase(coordinates);
}

}  // namespace hamletry
