/*
 * While the menu is closed and the split view's main camera lacks the focus, OnUpdate flies the
 * camera and lets a held left button turn it. SetLooking is the one place that changes the looking
 * state and the pointer together, so the two can't drift apart. Losing the focus, opening the menu
 * or disabling the component ends the looking and gives the pointer back.
 */
#include "interface/camera/wasd_camera.h"

#include "engine/input/input.h"
#include "interface/camera/camera_split_tool.h"
#include "state/settings.h"
#include "world/input/gamepad_controls.h"

namespace hamletry {
namespace {

constexpr float SteepestPitch = 89;

bool EitherHeld(Key one, Key other) { return Input::KeyHeld(one) || Input::KeyHeld(other); }

/// Along the camera's own axes; any input counts in full.
Vec3 OwnDirection() {
    const Vec2 keys(Input::Axis("Horizontal_WASD"), Input::Axis("Vertical_WASD"));
    // The sign makes a slight push of the stick count as much as a key: (0.2, 0) becomes (1, 0).
    const Vec2 level = glm::sign(keys * Settings::CameraMoveSensitivity + GamepadControls::CameraMove);
    const bool up = Input::Axis("Down_E") + GamepadControls::CameraUpDown.y != 0;
    const bool down = Input::Axis("Up_Q") + GamepadControls::CameraUpDown.x != 0;
    return {level.x, up - down - Input::KeyHeld(Key::C), level.y};
}

}  // namespace

void WASD_Camera::OnUpdate() {
    const bool awake = !menuActivation_State->isActiveNow && !CameraSplitTool::FocusOnMainCamera;
    if (awake) Fly();
    const bool wantsToLook = looking || Input::ButtonDown("LeftClick") || GamepadControls::CameraRotate != Vec2(0);
    // Suspension stops the looking but not the flying. The frame that starts it only locks the
    // pointer; turning begins with the next.
    if (awake && !IsSuspended() && wantsToLook && Input::ButtonHeld("LeftClick")) {
        if (looking) Look();
        // In every frame, since the gamepad controls free the pointer whenever the mouse moves.
        StartLooking();
    } else if (looking) {
        StopLooking();
    }
}

void WASD_Camera::Fly() {
    const bool fast = EitherHeld(Key::LeftShift, Key::RightShift);
    const float rise = EitherHeld(Key::R, Key::PageUp) - EitherHeld(Key::F, Key::PageDown);
    const Vec3 direction = Owner().Rotation() * OwnDirection() + Axis::Up * rise;
    const float zoom = Input::Axis("Mouse ScrollWheel") + GamepadControls::CameraZoom * 0.1f * FrameShare();
    Owner().SetPosition(Owner().Position() + direction * (fast ? fastMovementSpeed : movementSpeed) * Time::Delta() +
                        Owner().Forward() * zoom * (fast ? fastZoomSensitivity : zoomSensitivity));
}

void WASD_Camera::Look() {
    const Vec2 mouse(Input::Axis("Mouse Y"), Input::Axis("Mouse X"));
    const Vec2 angles = Vec2(EulerAngles(Owner().LocalRotation())) - mouse * freeLookSensitivity +
                        GamepadControls::CameraRotate * FrameShare();
    // Brings the pitch into [-180, 180] before the clamp: 350 degrees means -10, and would
    // otherwise be clamped to 89.
    const float pitch = glm::clamp(std::remainder(angles.x, 360.f), -SteepestPitch, SteepestPitch);
    Owner().SetLocalRotation(Euler({pitch, angles.y, 0}));
}

void WASD_Camera::SetLooking(bool value) {
    // Stopping a camera that wasn't looking leaves IsRotating as it was, but still frees and shows
    // the pointer.
    if (looking || value) IsRotating = value;
    looking = Input::pointerLocked = value;
    Input::pointerVisible = !value;
}

}  // namespace hamletry
