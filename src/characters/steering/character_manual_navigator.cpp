/*
 * Keeps one character's selection, its markers and the player's latest order in step with the
 * steering tool. A click selects the character, which takes it from its own routine, and
 * unselecting gives it back. Static events link the characters: one makes the previous selection
 * let go, others light up or hide the markers. Move and prop commands both pass through `Command`,
 * which runs them at once or after an interruption.
 */
#include "characters/steering/character_manual_navigator.h"

#include "characters/people/character_navigator.h"
#include "characters/props/character_point_of_interest_interaction.h"
#include "characters/props/prop_component.h"
#include "characters/steering/character_manual_controlling_system.h"
#include "engine/scene/object.h"
#include "world/editor/level_editor_component.h"
#include "world/effects/clickable_object.h"
#include "world/effects/highlight_object.h"

namespace hamletry {

using Steering = CharacterManualControllingSystem;

void CharacterManualNavigator::OnCreate() {
    characterNavigator = Owner().Get<CharacterNavigator>();
    characterInteraction = Owner().Get<CharacterPointOfInterestInteraction>();
}

void CharacterManualNavigator::OnEnable() {
    Listen(LevelEditorComponent::OnVoxelOperationChangedEvent, [this](auto) { OnToolChanged(); });
    Listen(clickableObject->OnLeftClickedEvent, [this](auto&&) { OnLeftMouseButtonDown(); });
    Listen(Steering::OnOperationChangedToCharacterControlling_Event, &CharacterManualNavigator::HighlightCharacter);
    Listen(Steering::OnCharacterSelected_Event, &CharacterManualNavigator::UnHighlightCharacter);
}

void CharacterManualNavigator::OnStart() {
    // Hands the character to its own routine, since a navigator starts out under manual control.
    UnSelect();
    if (Steering::IsToolInHand()) HighlightCharacter();
}

void CharacterManualNavigator::OnDisable() {
    anotherSelected.Reset();
    Steering::SetSelectedCharacter(nullptr);
}

void CharacterManualNavigator::OnToolChanged() {
    // Taking the tool up needs no answer here: the steering system raises its own event for that,
    // which leads to `HighlightCharacter`.
    if (Steering::IsToolInHand()) return;
    HideMarker();
    if (selected) UnSelect();
}

void CharacterManualNavigator::OnLeftMouseButtonDown() {
    if (Steering::IsToolInHand() && !characterNavigator->IsClimbing()) Select();
}

void CharacterManualNavigator::Select() {
    // The system forgets its selection when anybody leaves town; this character can then be picked again.
    if (selected && Steering::SelectedCharacter() == this) return;
    // The old subscription must go before the event is raised, and the new one come after it, or
    // the character would hear its own selection and let go at once. `selected` is set before
    // `ShowMarker`, which chooses the marker by it.
    anotherSelected.Reset();
    selected = true;
    ShowMarker(selectedColor);
    characterNavigator->EnableManualControl();
    OnCharacterSelectedEvent.Raise();
    Steering::SetSelectedCharacter(this);
    anotherSelected = OnCharacterSelectedEvent.Subscribe(*this, &CharacterManualNavigator::UnSelect);
}

// Leaves the steering system's selection as it is: when another character is picked, `Select`
// replaces it right after the event that leads here.
void CharacterManualNavigator::UnSelect() {
    selected = false;
    HideMarker();
    characterNavigator->DisableManualControl();
    anotherSelected.Reset();
}

void CharacterManualNavigator::HighlightCharacter() {
    if (Steering::SelectedCharacter()) return;
    // The selection was cleared under it: no click can steer it now, so it goes back to its own ways.
    if (selected) UnSelect();
    ShowMarker(highlightedColor);
}

void CharacterManualNavigator::UnHighlightCharacter(CharacterManualNavigator& characterToIgnore) {
    if (&characterToIgnore != this) HideMarker();
}

void CharacterManualNavigator::ShowMarker(Color color) {
    // Hiding both first keeps the two markers from showing together when the choice between them
    // changes.
    HideMarker();
    HighlightObject& marker = selected && selectedHighlightObj ? *selectedHighlightObj : *characterHighlightObj;
    marker.Owner().SetActive(true);
    marker.Highlight(color);
}

void CharacterManualNavigator::HideMarker() {
    characterHighlightObj->Owner().SetActive(false);
    if (selectedHighlightObj) selectedHighlightObj->Owner().SetActive(false);
}

void CharacterManualNavigator::MakeCharacterMoveToPoint(Int3 slot) {
    Command([this, slot] { characterNavigator->MoveToPoint(slot); });
}

void CharacterManualNavigator::MakeCharacterInteractWithProp(PropComponent& prop) {
    if (characterInteraction->IsCancellingInteraction()) return;
    // The order may run much later, so it holds a reference that it can test in case the prop has
    // gone.
    Command([this, selectedProp = Ref<PropComponent>(prop)] {
        if (selectedProp) characterNavigator->InteractWithProp(*selectedProp);
    });
}

void CharacterManualNavigator::Command(std::function<void()> order) {
    // The callbacks read `latestOrder` when they run, not when they are made. If a move and then a
    // prop command arrive during one walk, both callbacks restart the same timer and the prop
    // command runs once.
    latestOrder = std::move(order);
    // Without this, an order given during the one-second wait would run at once and then again
    // when the old timer ends.
    pendingOrder.Cancel();
    const auto obeyLater = [this] {
        pendingOrder.Cancel();
        pendingOrder = Invoke(1, [this] { latestOrder(); });
    };
    if (!characterNavigator->Interrupt(obeyLater)) latestOrder();
}

void CharacterManualNavigator::SetIdle() {
    // Covers a walk as well as a use, with empty callbacks because no order is to follow.
    characterNavigator->ForceCancelMovement([] {});
    characterNavigator->ForceCancelInteraction([] {});
}

}  // namespace hamletry
