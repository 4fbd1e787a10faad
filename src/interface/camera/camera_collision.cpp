/*
 * Casts a ray from the look target back past the camera, and eases the camera to just off the
 * surface hit, or to its parent's origin when nothing is.
 */
#include "interface/camera/camera_collision.h"

#include "engine/physics/physics.h"
#include "engine/time/smooth_damp.h"

namespace hamletry {

void CameraCollision::OnLateUpdate() {
    Object& camera = Owner();
    const Vec3 lookTarget = cameraMovementTransform->Position();
    // Reaches a little behind the camera: resting `collisionOffset` before a wall, it would
    // otherwise miss that wall and swing out again.
    const float reach = glm::distance(lookTarget, camera.Position()) + collisionOffset * 1.1f;
    const auto hit = Physics::Raycast({lookTarget, -camera.Forward()}, collisionLayer, reach);
    const Vec3 rest =
        hit ? camera.Parent()->InverseTransformPoint(hit->point + hit->normal * collisionOffset) : Vec3(0);
    camera.SetLocalPosition(SmoothDamp(camera.LocalPosition(), rest, currentVelocity, smoothTime));
}

}  // namespace hamletry
