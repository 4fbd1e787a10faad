#pragma once

#include <functional>

#include "interface/camera/camera_control.h"

namespace hamletry {

/// Slides the camera along the rig's depth axis: by the wheel, the gamepad or a pinch, and outwards as the town grows.
class CameraZoomPositional : public CameraControl {
public:
    float minZoomPosition = -70, maxZoomPosition = -10;  ///< The farthest and the nearest local depth.
    /// Maps the step to the way from the farthest to the nearest, both in [0, 1].
    std::function<float(float)> zoomCurve = std::identity();
    float currentZoomStep = 0;
    float zoomStep = 0.05f;
    float zoomSmoothness = 0.3f;
    float pinchZoomSpeedMultiplier = 0.001f;
    /// The automatic zoom-out runs from the one to the other as the town's diagonal grows to the limiter.
    float multiTargetMinZoom = 1, multiTargetMaxZoom = 50, multiTargetZoomLimiter = 200;

private:
    void OnStart() override { SetDepth(WantedDepth()); }
    void OnUpdate() override;
    void OnLateUpdate() override;

    bool IsAwake() const { return CanZoom && !IsSuspended(); }
    void ReadPinch();
    void Zoom(float amount);
    float WantedDepth() const;
    void SetDepth(float depth);

    float zoomSmoothVel = 0, initialPinchDistance = 0;
};

}  // namespace hamletry
