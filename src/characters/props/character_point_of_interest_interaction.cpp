/*
 * Drives one visit to a prop as a chain of callbacks: a finished walk calls
 * `ReachedNearPointOfInterest`, the slide in ends in `BeginUse`, the prop's completion calls
 * `OnInteractionEnd`, and the slide back ends in `Finish`. Two fields tell the stages apart:
 * `wayBack` is set from the start of the first slide until `Finish`, and `selectedPropComponent`
 * is dropped as soon as the character starts to leave. A forced end at the prop joins the same
 * chain.
 */
#include "characters/props/character_point_of_interest_interaction.h"

#include "characters/people/character_animator.h"
#include "characters/people/character_movement.h"
#include "characters/props/prop_component.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/time/tween.h"
#include "world/grids/grid_3by3.h"

namespace hamletry {

using Interaction = CharacterPointOfInterestInteraction;

void Interaction::OnCreate() { characterMovement = Owner().Get<CharacterMovement>(); }

bool Interaction::InteractWithPointOfInterest(PropComponent& prop) {
    if (prop.IsOccupied() || IsAtProp()) return false;
    const int count = static_cast<int>(prop.interactionPointsList.size());
    const int drawn = Random.Range(0, count);
    selectedPropComponent = prop;
    // The draw sets where the search starts and the remainder wraps it round: with three points
    // and a draw of 2 the order is 2, 0, 1. A prop without points skips the loop.
    for (int tried = 0; tried < count; ++tried)
        if (Approach((drawn + tried) % count)) return true;
    selectedPropComponent = nullptr;
    return false;
}

bool Interaction::Approach(int interactionPointIndex) {
    const Ref<Object> approach =
        selectedPropComponent->interactionPointsList[interactionPointIndex].approachingPointTransform;
    if (!approach) return false;
    const Int3 slot = Grid3By3::GetSlotCoordinatesFromPosition(approach->Position());
    // A walk also completes where the way turns out to be shut, and nobody slides in from there.
    const auto arrive = [this, slot, interactionPointIndex] {
        if (StandsAt(slot)) ReachedNearPointOfInterest(interactionPointIndex);
    };
    if (StandsAt(slot))
        arrive();
    else
        characterMovement->MoveToPoint(slot, arrive);
    return characterMovement->IsMoving() || IsAtProp();
}

bool Interaction::StandsAt(Int3 slot) const {
    return Grid3By3::GetSlotCoordinatesFromPosition(Owner().Position() + Axis::Up * 0.3f) == slot;
}

void Interaction::ReachedNearPointOfInterest(int interactionPointIndex) {
    // The walk took time: the prop may have gone or been taken, or `ForceInteractionEnded` may
    // have dropped it, and then the arrival has no effect.
    if (characterMovement->IsMoving() || !selectedPropComponent || selectedPropComponent->IsOccupied()) return;
    const auto& point = selectedPropComponent->interactionPointsList.at(interactionPointIndex);
    wayBack = point.approachingPointTransform->Position();
    OnInteractionStarted_Event.Raise();

    const Vec3 spot = point.interactionPointTransform->Position();
    const float height = selectedPropComponent->gridCenterTransform->Position().y;
    Tween::Rotate(Owner(), Yaw(point.interactionPointTransform->YawAngle()),
                  {.duration = characterMovement->turnDuration});
    Slide({spot.x, height, spot.z}, [this, interactionPointIndex] { BeginUse(interactionPointIndex); });
}

void Interaction::BeginUse(int interactionPointIndex) {
    // A walk that has begun meanwhile moves the character itself, so there is no slide back.
    if (characterMovement->IsMoving()) return Finish();
    if (!selectedPropComponent || !selectedPropComponent->IsLive()) return OnInteractionEnd();
    interacting = true;
    watchdog = Invoke(maxInteractionDuration, [this] { ForceInteractionEnded([] {}); });
    selectedPropComponent->Interact(*animatorComponent, interactionPointIndex, Release());
}

std::function<void()> Interaction::Release() {
    // The prop may outlive its user.
    return [self = Ref<Interaction>(*this)] {
        if (self) self->OnInteractionEnd();
    };
}

void Interaction::OnInteractionEnd() {
    selectedPropComponent = nullptr;
    watchdog.Cancel();
    Slide(*wayBack, [this] { Finish(); });
}

void Interaction::Finish() {
    selectedPropComponent = nullptr;
    wayBack.reset();
    interacting = cancelling = false;
    // The state is reset and the list emptied before the calls, so a callback can start a new
    // visit or queue another callback without disturbing this loop.
    const auto callbacks = std::exchange(whenFree, {});
    OnInteractionCompleteEvent.Raise();
    for (const auto& callback : callbacks) callback();
}

void Interaction::ForceInteractionEnded(std::function<void()> callback) {
    if (!IsAtProp()) {
        selectedPropComponent = nullptr;
        return callback();
    }
    whenFree.push_back(std::move(callback));
    // Once the character is leaving, or an end was already asked for, queuing the callback is
    // enough. During the slide in the prop does not hold this animator yet and calls the
    // continuation at once, which turns the character back.
    const bool alreadyLeaving = std::exchange(cancelling, true) || !selectedPropComponent;
    if (alreadyLeaving) return;
    selectedPropComponent->ForceInteractionEnd(*this, Release());
}

void Interaction::Slide(Vec3 to, std::function<void()> then) {
    slide.Cancel();
    characterAnimator->SwitchToWalking();
    const auto arrive = [this, then = std::move(then)] {
        characterAnimator->SwitchToIdle();
        then();
    };
    slide = Tween::Move(Owner(), to, {.duration = characterMovement->blockMoveDuration, .onComplete = arrive});
}

}  // namespace hamletry
