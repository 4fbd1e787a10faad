/*
 * Registers the character for pathfinding from its start until it is disabled, and derives its
 * slot from its position and the block last reached.
 */
#include "characters/people/character_component.h"

#include "characters/navigation/pathfinding_system.h"
#include "characters/people/character_movement.h"
#include "engine/scene/object.h"
#include "world/grids/grid_3by3.h"

namespace hamletry {

void CharacterComponent::OnCreate() { movement = Owner().Get<CharacterMovement>(); }

void CharacterComponent::OnStart() { PathfindingSystem::Instance->AddCharacter(*this); }

void CharacterComponent::OnDisable() {
    if (PathfindingSystem::Instance) PathfindingSystem::Instance->RemoveCharacter(*this);
}

Vec3 CharacterComponent::CurrentPosition() const { return Owner().Position() + Axis::Up * 0.5f; }

Vec3 CharacterComponent::GetPositionAtBlockGridCenter() const {
    const std::optional<NavBlockInfo>& block = movement->CurrentNavBlockInfo();
    if (!block) return CurrentPosition();
    Vec3 position = Owner().Position();
    // During a stride the height stays that of the last block until the next is reached; x and z
    // follow the character.
    if (block->gridCenter) position.y = block->gridCenter.Position().y;
    return position;
}

Int3 CharacterComponent::GetCoordinatesOnGrid() const {
    return Grid3By3::GetSlotCoordinatesFromPosition(GetPositionAtBlockGridCenter());
}

Int3 CharacterComponent::GetDepartureCoordinates() const {
    // In mid-stride, a path from the slot being left would lead the character back.
    return movement->SlotBeingEntered().value_or(GetCoordinatesOnGrid());
}

}  // namespace hamletry
