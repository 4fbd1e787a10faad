/*
 * Shifts the body relative to its character in each update, by a ray cast to the ground or towards
 * an override height, and leaves it alone during a climb.
 */
#include "characters/people/character_grounder.h"

#include <algorithm>

#include "characters/people/character_movement.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace hamletry {

void CharacterGrounder::OnCreate() { characterMovement = Owner().Get<CharacterMovement>(); }

void CharacterGrounder::EnableGroundingOverride(float value) {
    overrideGrounding = true;
    overridedValue = value;
}

void CharacterGrounder::OnUpdate() {
    if (characterMovement->IsClimbing()) return;
    Object& body = *groundCheckTransform;
    Vec3 local = body.LocalPosition();
    if (overrideGrounding) {
        body.SetLocalPosition(Lerp(local, Axis::Up * overridedValue, 0.3f));
        return;
    }
    const Ray probe{body.Position() + Axis::Up * checkStartHeight, Axis::Down};
    if (const auto hit = Physics::Raycast(probe, detectableSurfaceLayers, checkLength)) {
        // With a start height of 0.6, a hit at 0.8 means the ground lies 0.2 below the body, so a
        // local height of 0 becomes -0.2.
        local.y = std::clamp(local.y + checkStartHeight - hit->distance, -0.5f, 0.5f);
        body.SetLocalPosition(local);
    }
}

}  // namespace hamletry
