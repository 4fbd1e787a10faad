/*
 * Moves cameras in three independent ways: panning by drag, zooming by wheel, and framing all
 * tiles. Each controller works in OnLateUpdate and leaves the camera alone while it is suspended.
 * The zooming and framing ones first settle on a target and then approach it with SmoothDamp,
 * whose velocity lives in a field because it has to last from frame to frame.
 */
#include "devtools/cameras/earlier_cameras.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/time/smooth_damp.h"
#include "world/editor/level_editor_component.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

// Changes only the local z, so whatever moves the object sideways is not disturbed. `velocity`
// must be the same variable on each call for one object.
void DampLocalZ(Object& object, float target, float& velocity, float smoothTime) {
    Vec3 position = object.LocalPosition();
    position.z = SmoothDamp(position.z, target, velocity, smoothTime);
    object.SetLocalPosition(position);
}

}  // namespace

void CameraPanMovement::OnLateUpdate() {
    if (IsSuspended()) return;
    if (Input::MouseDown(MouseButton::Right)) panStartPosition = PointOnPlane();
    if (!Input::MouseHeld(MouseButton::Right)) return;
    // The point under the pointer is found anew in each frame, after the last move, so the
    // direction keeps correcting itself. Being normalized, it gives the same speed for a long drag
    // as for a short one.
    const Vec3 direction = Normalized(panStartPosition - PointOnPlane());
    targetPosition = cameraPanTransform->Position() + direction * panSpeed * Time::Delta();
    cameraPanTransform->SetPosition(targetPosition);
}

// A ray that misses the plane's layer gives the world's origin.
Vec3 CameraPanMovement::PointOnPlane() const {
    const auto hit = Physics::Raycast(cameraComponent->ScreenPointToRay(Input::PointerPosition()), planeLayer);
    return hit ? hit->point : Vec3(0);
}

void CameraZoomOld::OnStart() {
    // Starting from the camera's own field of view keeps the picture still until the wheel turns.
    targetFOV = cameraComponent->fieldOfView;
    if (highlightsCameraComponent) highlightsCameraComponent->fieldOfView = targetFOV;
    cameraComponent->eventMask = eventMaskLayers;
    // The limits are copied here, so changing them after the start has no effect. Halfway between
    // -70 and 30 is -20.
    distanceCurve = [from = minPhysicalZoomPosition, to = maxPhysicalZoomPosition](float t) {
        return Lerp(from, to, t);
    };
}

void CameraZoomOld::OnLateUpdate() {
    if (IsSuspended()) return;
    const float scroll = Input::Axis("Mouse ScrollWheel");
    if (physicalZoom)
        Slide(scroll);
    else
        ChangeFieldOfView(scroll);
    if (!highlightsCameraComponent) return;
    // Copied after the zoom, or the highlights would trail the picture by a frame.
    const Object& eye = cameraComponent->Owner();
    highlightsCameraComponent->Owner().SetPosition(eye.Position()).SetRotation(eye.Rotation());
}

void CameraZoomOld::Slide(float scroll) {
    // The step is a share from 0 to 1: a scroll of 1 adds 0.05, so twenty of them go all the way.
    currentZoomStep = std::clamp(currentZoomStep + scroll * zoomStep, 0.f, 1.f);
    const float target = distanceCurve(zoomCurve ? zoomCurve(currentZoomStep) : 0);
    DampLocalZ(*physicalZoomTransform, target, currentVelocity, smoothTime);
}

void CameraZoomOld::ChangeFieldOfView(float scroll) {
    targetFOV = std::clamp(targetFOV - scroll * fovZoomSpeed, minFOV, maxFOV);
    cameraComponent->fieldOfView = SmoothDamp(cameraComponent->fieldOfView, targetFOV, currentVelocity, smoothTime);
    if (highlightsCameraComponent) highlightsCameraComponent->fieldOfView = cameraComponent->fieldOfView;
}

Bounds MultiTargetCameraMovement::GetBounds() const { return TilePlacementSystem::TileBounds(); }

void MultiTargetCameraMovement::OnLateUpdate() {
    if (IsSuspended()) return;
    if (TilePlacementSystem::TileCount() == 0) {
        targetPosition = defaultTargetTransform->LocalPosition();
        targetZoom = minZoom;
    } else {
        targetPosition = GetBounds().Center() + LevelEditorComponent::TileSize / 2.f;
        // With the defaults, a town measuring 100 across its diagonal gives 1 + 49 * 100 / 200 =
        // 25.5. The distance is negated below, since the camera backs away along negative z.
        targetZoom = Lerp(minZoom, maxZoom, glm::length(GetBounds().Size()) / zoomLimiter);
    }
    cameraMoveTransform->SetPosition(SmoothDamp(cameraMoveTransform->Position(), targetPosition, velocity, smoothTime));
    DampLocalZ(*cameraZoomTransform, -targetZoom, currentZoomVelocity, smoothTime);
}

}  // namespace hamletry
