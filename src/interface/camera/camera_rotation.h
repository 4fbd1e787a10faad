#pragma once

#include <optional>

#include "interface/camera/camera_control.h"

namespace hamletry {

/// Turns the rig about its pivot: by dragging with the left or middle button or one finger, or with the gamepad.
class CameraRotation : public CameraControl {
public:
    float sensitivity = 2;
    float smoothTime = 0.3f;
    Vec2 xRotationMinMax{-90, 90};  ///< The pitch's limits.
    Vec3 currentRotation{0};        ///< The Euler angles that it is heading for, and starts at.

    void OnSettingsChanged();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { IsRotating = false; }
    void OnLateUpdate() override;

    void TurnByMouse();
    void TurnByFinger();
    void Turn(float pitch, float yaw);

    bool invertX = false, invertY = false;
    Vec3 smoothRotation{0}, currentVelocity{0};
    std::optional<Vec2> lastTouchPosition;
};

}  // namespace hamletry
