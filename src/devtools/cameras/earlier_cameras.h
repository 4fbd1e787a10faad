#pragma once

#include <functional>

#include "engine/render/camera.h"
#include "interface/camera/camera_control.h"

namespace hamletry {

// The controllers that came before the game's camera rig. They are kept for comparison.

/// Pans at a steady speed until the point that the right button took hold of is under the pointer again.
class CameraPanMovement : public CameraControl {
public:
    Ref<Camera> cameraComponent;
    Ref<Object> cameraPanTransform;
    LayerMask planeLayer = 0;
    float panSpeed = 2;
    Vec3 panStartPosition{0}, targetPosition{0};

private:
    void OnLateUpdate() override;
    Vec3 PointOnPlane() const;
};

/// Zooms with the wheel, by the field of view or by sliding the camera.
class CameraZoomOld : public CameraControl {
public:
    Ref<Camera> cameraComponent;
    Ref<Camera> highlightsCameraComponent;  ///< Optional; is kept in step with the other.
    LayerMask eventMaskLayers = Layers::All;
    float smoothTime = 0.2f;

    float fovZoomSpeed = 5, minFOV = 10, maxFOV = 60;
    float targetFOV = 0;

    bool physicalZoom = false;
    Ref<Object> physicalZoomTransform;
    float minPhysicalZoomPosition = -70, maxPhysicalZoomPosition = 30;
    std::function<float(float)> zoomCurve;  ///< From the step to the share of the way; without one, always 0.
    float zoomStep = 0.05f, currentZoomStep = 0;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void Slide(float scroll);
    void ChangeFieldOfView(float scroll);

    std::function<float(float)> distanceCurve;
    float currentVelocity = 0;
};

/// Keeps all placed tiles in view.
class MultiTargetCameraMovement : public CameraControl {
public:
    Ref<Object> cameraMoveTransform, cameraZoomTransform;
    Ref<Object> defaultTargetTransform;  ///< Where it looks while there are no tiles.
    float smoothTime = 0.5f;
    float minZoom = 1, maxZoom = 50;
    float zoomLimiter = 200;  ///< The size of the town at which the camera is `maxZoom` away.

    Bounds GetBounds() const;
    Vec3 GetTargetPosition() const { return targetPosition; }

private:
    void OnLateUpdate() override;

    float currentZoomVelocity = 0, targetZoom = 0;
    Vec3 velocity{0}, targetPosition{0};
};

/// The settings of a free camera that was never given its movement.
class FreeStyleCamera : public Component {
public:
    float rotationSpeed = 5, panSpeed = 10, zoomSpeed = 5, keySpeed = 5;
    Vec3 lastMousePosition{0};
};

}  // namespace hamletry
