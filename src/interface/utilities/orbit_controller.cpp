/*
 * Eases a pair of angles towards a target pair and turns the owner by them. Input moves only the
 * target; the update then closes the gap frame by frame, so the turn goes on for a while after the
 * input stops.
 */
#include "interface/utilities/orbit_controller.h"

#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "state/interactable_ui.h"

namespace hamletry {

void OrbitController::OnCreate() {
    orbitSphereCoordinates = targetOrbitSphereCoordinates = orbitControllerParameters.startingOrbitSphereCoordinates;
}

void OrbitController::ApplyDeltaToOrbitPosition(Vec2 delta) {
    const OrbitControllerParameters& parameters = orbitControllerParameters;
    Vec2& target = targetOrbitSphereCoordinates;
    target += delta * parameters.inputDeltaScaling;
    // Only the height is limited. The turn may run past 360, so a drag from 350 to 370 eases on by
    // 20 degrees instead of going back round.
    target.y = glm::clamp(target.y, parameters.minimumOrbitHeight, parameters.maximumOrbitHeight);
}

void OrbitController::OnUpdate() {
    if (InteractableUI::IsInteractingWithUI || menuActivation_State->isActiveNow) return;
    const Vec2 remaining = targetOrbitSphereCoordinates - orbitSphereCoordinates;
    // The share of the gap left after this frame. Being exponential, it doesn't depend on the
    // frame rate: at speed 1, two frames of 0.5 s keep 0.61 * 0.61 = 0.37, as one frame of 1 s
    // does.
    const float kept = std::exp(-orbitControllerParameters.easeToTargetSpeed * Time::Delta());
    if (glm::length(remaining) > 0.00001f) orbitSphereCoordinates = targetOrbitSphereCoordinates - remaining * kept;
    Owner().SetRotation(Rotation());
}

Quat OrbitController::Rotation() const {
    const Quat turn = Yaw(orbitSphereCoordinates.x), height = AngleAxis(orbitSphereCoordinates.y, Axis::Right);
    switch (orbitControllerParameters.rotationOrder) {
        case OrbitControllerParameters::RotationOrder::YThenX: return turn * height;
        case OrbitControllerParameters::RotationOrder::XThenY: return height * turn;
    }
    return NoRotation;
}

}  // namespace hamletry
