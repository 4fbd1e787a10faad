/*
 * Lends a prop to one user at a time by switching the user's animator through its enter, idle and
 * exit clips. `Interact` stores the animator and the completion and starts the `Use` routine,
 * which waits, switches to the exit clip and ends in `ReleaseUser`. A forced end and the disabling
 * of the prop lead there too, so freeing the prop and calling the stored completion happen in one
 * place.
 */
#include "characters/props/prop_component.h"

#include "characters/navigation/pathfinding_system.h"
#include "characters/props/character_point_of_interest_interaction.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "world/grids/grid_3by3.h"

namespace hamletry {

using namespace InteractionAnimation;

void PropComponent::InteractionPointData::Init() {
    if (approachingPointTransform)
        approachingPointCoords = Grid3By3::GetSlotCoordinatesFromPosition(approachingPointTransform->Position());
}

void PropComponent::OnCreate() {
    if (!gridCenterTransform) gridCenterTransform = Owner();
}

void PropComponent::OnStart() {
    Invoke(1.5f, [this] { RegisterOnPathFindingSystem(); });
}

void PropComponent::OnDisable() { ReleaseUser(); }

void PropComponent::OnDestroy() {
    if (PathfindingSystem::Instance && !Scene::IsClosing()) PathfindingSystem::Instance->RemovePointOfInterest(*this);
}

void PropComponent::RegisterOnPathFindingSystem() {
    if (!PathfindingSystem::Instance) return;
    for (InteractionPointData& point : interactionPointsList) point.Init();
    PathfindingSystem::Instance->AddPointOfInterest(*this);
    // The turn is added to the present rotation, so a second registration would turn the points
    // back.
    if (!IsMirrored()) return;
    for (const InteractionPointData& point : interactionPointsList)
        point.interactionPointTransform->SetRotation(Yaw(180) * point.interactionPointTransform->Rotation());
}

bool PropComponent::IsMirrored() const {
    if (!objectToCheckForMirror) return false;
    const Vec3 scale = objectToCheckForMirror->LocalScale();
    // The scale must be exactly -1: an axis at -2 does not count as mirrored.
    return (zMirror && scale.z == -1) || (xMirror && scale.x == -1);
}

Int3 PropComponent::GetGridCoords() {
    // Worked out on the first call and kept, so a prop that moves later still reports its first
    // slot.
    if (!gridCenterCoords) gridCenterCoords = Grid3By3::GetSlotCoordinatesFromPosition(gridCenterTransform->Position());
    return *gridCenterCoords;
}

void PropComponent::Interact(Animator& controller, int interactionPointIndex, std::function<void()> completion) {
    if (occupied) return;
    // An index outside the list falls back to the first point: 5 with three points becomes 0. The
    // list must not be empty, or `at` throws.
    const bool known = interactionPointIndex >= 0 && interactionPointIndex < std::ssize(interactionPointsList);
    const InteractionPointData& point = interactionPointsList.at(known ? interactionPointIndex : 0);
    occupied = true;
    interactorAnimator = controller;
    OnInteractionCompleteEvent = std::move(completion);

    controller.Overrides().Set(EnterClip, point.enterStateAnimation);
    controller.Overrides().Set(IdleClip, point.idleStateAnimation);
    controller.Overrides().Set(ExitClip, point.exitStateAnimation);
    // `ReleaseUser` turns this switch on, so it may still be set from the user's last use.
    controller.SetBool(EndedSwitch, false);
    controller.SetBool(InteractingSwitch, true);
    // With the default bounds of 1 and 5 the draw is 1 to 4 seconds; the exit adds 2 more.
    use = StartRoutine(Use(Random.Range(minInteractionDuration, maxInteractionDuration)));
}

void PropComponent::ForceInteractionEnd(const CharacterPointOfInterestInteraction& interactorCharacter,
                                        std::function<void()> continuation) {
    if (!interactorAnimator || interactorAnimator != interactorCharacter.animatorComponent) return continuation();
    use.Cancel();
    // Replacing the completion before the routine restarts keeps the first one from being called
    // as well. `Use(0)` skips the wait and goes straight to the exit.
    OnInteractionCompleteEvent = std::move(continuation);
    if (Owner().IsActive())
        use = StartRoutine(Use(0));
    else
        ReleaseUser();
}

Routine PropComponent::Use(int interactionDuration) {
    if (interactionDuration > 0) co_await Seconds{static_cast<float>(interactionDuration)};
    if (interactorAnimator) {
        interactorAnimator->SetBool(InteractingSwitch, false);
        co_await Seconds{static_cast<float>(exitAnimDuration)};
    }
    ReleaseUser();
}

void PropComponent::ReleaseUser() {
    use.Cancel();
    if (const Ref<Animator> user = std::exchange(interactorAnimator, nullptr)) {
        user->SetBool(InteractingSwitch, false);
        user->SetBool(EndedSwitch, true);
    }
    occupied = false;
    // Called last, when the prop is already free, and taken out of the field first, so a repeated
    // release does not call it twice.
    if (const auto completion = std::exchange(OnInteractionCompleteEvent, nullptr)) completion();
}

}  // namespace hamletry
