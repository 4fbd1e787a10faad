/*
 * Moves a bone's tip as a damped spring in world space, then turns the bone towards it. The flag,
 * cleared in each update, lets a parent be moved early by its child without moving twice.
 */
#include "devtools/figures/spring_bone.h"

#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace hamletry {

void SpringBone::OnStart() {
    currentTipPos = Owner().TransformPoint(springEnd);
    if (Owner().Parent()) parBone = Owner().Parent()->Get<SpringBone>();
}

void SpringBone::UpdateSpring() {
    if (updated) return;
    if (parBone) parBone->UpdateSpring();
    updated = true;

    Object& bone = Owner();
    if (useSpecifiedRotation) bone.SetLocalRotation(Euler(customRotation));
    const Vec3 joint = bone.Position(), restTip = bone.TransformPoint(springEnd);
    const Vec3 restDirection = Normalized(restTip - joint);
    const Vec3 force = bounciness * (restTip - currentTipPos) + stiffness * restDirection - dampness * velocity;
    velocity += force * Time::Delta();

    const Vec3 direction = Normalized(currentTipPos + velocity * Time::Delta() - joint);
    // Puts the tip back at the bone's length, so the bone swings but never stretches.
    currentTipPos = joint + direction * springLength();
    // A zero vector gives no direction to turn from or to.
    if (direction != Vec3(0) && restDirection != Vec3(0))
        bone.SetRotation(glm::normalize(Quat(restDirection, direction) * bone.Rotation()));
}

}  // namespace hamletry
