#pragma once

#include "interface/camera/camera_control.h"

namespace hamletry {

/// Flies the split view's second camera by keys, wheel and gamepad, and looks around while the left button is held.
class WASD_Camera : public CameraControl {
public:
    /// The fast values hold while a shift key is down.
    float movementSpeed = 10, fastMovementSpeed = 100;
    float zoomSensitivity = 10, fastZoomSensitivity = 50;
    float freeLookSensitivity = 3;

    /// While it looks, the pointer is hidden and locked.
    void StartLooking() { SetLooking(true); }
    void StopLooking() { SetLooking(false); }

private:
    void OnUpdate() override;
    void OnDisable() override { StopLooking(); }

    void Fly();
    void Look();
    void SetLooking(bool value);

    bool looking = false;
};

}  // namespace hamletry
