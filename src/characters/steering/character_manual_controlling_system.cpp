/*
 * Turns clicks into commands for the selected character while the steering tool is in hand.
 * `TargetSlot` is the gate for both the click and the repeating highlight: without a slot from it,
 * neither does anything. The selection is static, and changes to it are announced through static
 * events, by which the characters learn when to show or hide their markers.
 */
#include "characters/steering/character_manual_controlling_system.h"

#include <algorithm>

#include "characters/navigation/pathfinding_system.h"
#include "characters/props/prop_component.h"
#include "characters/steering/character_manual_navigator.h"
#include "engine/scene/object.h"
#include "placement/props/small_prop_placement_system.h"
#include "world/editor/level_editor_component.h"
#include "world/effects/highlight_object.h"
#include "world/effects/tile_effects.h"
#include "world/grids/grid_3by3.h"
#include "world/input/kestrone_inputs.h"

namespace hamletry {
namespace {

void ShowMarker(HighlightObject& marker, Int3 slot, Color color) {
    marker.Owner().SetPosition(Grid3By3::GetPositionFromSlotCoordinates(slot)).SetActive(true);
    marker.Highlight(color);
}

/// A wide prop is listed under one of its slots only. On a road it takes the slots above those that it stands in.
PropComponent* PropStandingIn(Int3 slot) {
    if (!SmallPropPlacementSystem::Instance) return nullptr;
    const Int3 taken = Grid3By3::Holds(slot, SlotData::AnyRoad) ? slot + Dir::Up : slot;
    SmallPropGraphicalPiece* prop = SmallPropPlacementSystem::Instance->PropAt(taken);
    return prop ? prop->Owner().GetInChildren<PropComponent>() : nullptr;
}

// Null means that the click becomes a plain move, which is also the answer for a blocked slot. The
// pathfinding system must exist here, since it is dereferenced unchecked.
PropComponent* PropToUseAt(Int3 slot) {
    const PathfindingSystem& graph = *PathfindingSystem::Instance;
    if (graph.BlockedPropsCoordsHash.contains(slot)) return nullptr;
    const auto listed = graph.RegisteredPointsOfInterest.find(slot);
    if (listed == graph.RegisteredPointsOfInterest.end()) return PropStandingIn(slot);
    // Of equal priorities the first listed wins: with 1, 3 and 3 it is the second prop. A listed
    // slot must hold at least one prop, as the maximum of an empty range is undefined.
    return std::ranges::max(listed->second, {}, [](const auto& prop) { return prop->interactionPriority; }).Get();
}

}  // namespace

using Steering = CharacterManualControllingSystem;

void Steering::OnCreate() {
    if (!Instance) Instance = this;
    // Static, so it would otherwise outlive the system that set it.
    selectedCharacter = nullptr;
}

void Steering::OnEnable() {
    Listen(LevelEditorComponent::OnVoxelOperationChangedEvent, [this](auto) { OnToolChanged(); });
    Listen(KestroneInputs::OnLeftMouseButtonClickedEvent, &Steering::OnLeftMouseButtonClicked);
    Listen(OnCharacterSelected_Event, [this](CharacterManualNavigator&) { tileEffects->PlaySoundOnTilePlace(); });
}

void Steering::OnStart() {
    InvokeRepeating(0.1f, 0.1f, [this] { HighlightTick(); });
}

bool Steering::IsToolInHand() {
    return LevelEditorComponent::CurrentVoxelOperation == VoxelOperation::ManualCharacterControlling;
}

void Steering::SetSelectedCharacter(CharacterManualNavigator* character) {
    // Stored before the events are raised, because their listeners ask `SelectedCharacter` and
    // must find the new answer.
    selectedCharacter = character;
    if (character)
        OnCharacterSelected_Event.Raise(*character);
    else if (IsToolInHand())
        OnOperationChangedToCharacterControlling_Event.Raise();
}

void Steering::OnToolChanged() {
    if (IsToolInHand()) return OnOperationChangedToCharacterControlling_Event.Raise();
    highlightObject->Owner().SetActive(false);
    currentPointHighlightObject->Owner().SetActive(false);
    // The tool is already down at this point, so clearing the selection raises no event and no
    // character lights up again.
    SetSelectedCharacter(nullptr);
}

std::optional<Int3> Steering::TargetSlot() {
    const auto& face = LevelEditorComponent::CurrentFaceData;
    if (!IsToolInHand() || !selectedCharacter || !face || !face->hitPoint) return std::nullopt;
    // The hit point lies on the border between two slots, so it is moved off the face first: a hit
    // at height 2 on a top face is looked up at 2.3.
    return Grid3By3::GetSlotCoordinatesFromPosition(*face->hitPoint + *face->hitNormal * 0.3f);
}

void Steering::OnLeftMouseButtonClicked() {
    const std::optional<Int3> slot = TargetSlot();
    if (!slot) return;
    // A prop takes precedence over the ground it stands on. The marker below shows the clicked
    // slot in either case, not the approach point that the character walks to, and it appears even
    // when the command has to wait.
    if (PropComponent* prop = PropToUseAt(*slot))
        selectedCharacter->MakeCharacterInteractWithProp(*prop);
    else
        selectedCharacter->MakeCharacterMoveToPoint(*slot);
    tileEffects->PlaySoundOnTileRemove();
    ShowMarker(*currentPointHighlightObject, *slot, currentPointHighlightColor);
}

void Steering::HighlightTick() {
    // Off the town the marker stays where it last was; only putting the tool down hides it.
    if (const std::optional<Int3> slot = TargetSlot()) ShowMarker(*highlightObject, *slot, highlightColor);
}

}  // namespace hamletry
