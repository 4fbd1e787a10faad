/*
 * Turns the rig in two stages: input moves `currentRotation`, the goal, and each late update that
 * gets through eases `smoothRotation` towards it and applies the result. Mouse, gamepad and finger
 * all pass through Turn, which inverts the axes and limits the pitch. Suspension halts the easing
 * too, and ends a turn under way.
 */
#include "interface/camera/camera_rotation.h"

#include "engine/input/input.h"
#include "engine/time/smooth_damp.h"
#include "interface/camera/camera_split_tool.h"
#include "state/settings.h"
#include "world/input/device_manager.h"
#include "world/input/gamepad_controls.h"
#include "world/input/kestrone_inputs.h"

namespace hamletry {
namespace {

/// Pixels that a finger travels in a frame before the camera counts as turning.
constexpr float NoticeableSwipe = 3;

}  // namespace

void CameraRotation::OnSettingsChanged() {
    invertX = Settings::CameraInvertX;
    invertY = Settings::CameraInvertY;
}

void CameraRotation::OnStart() {
    smoothRotation = currentRotation;
    Owner().SetLocalRotation(Euler(smoothRotation));
}

void CameraRotation::OnEnable() {
    Listen(Settings::OnSettingsChangedEvent, &CameraRotation::OnSettingsChanged);
    // The event tells only of later changes, so the present settings are read here.
    OnSettingsChanged();
}

void CameraRotation::OnLateUpdate() {
    const bool onPC = DeviceManager::Instance->IsPC();
    if (!RotationBlocked && (onPC ? !Input::ButtonHeld("LeftClick") : Input::Touches().empty())) CanRotate = true;
    if (IsSuspended()) {
        IsRotating = false;
        lastTouchPosition.reset();
        return;
    }
    // A press of the middle button gets past a missing CanRotate; after that IsRotating, set by
    // TurnByMouse, keeps the turn going while it is held.
    if (!CanRotate && !IsRotating && !Input::MouseDown(MouseButton::Middle)) return;
    if (!onPC)
        TurnByFinger();
    else if (CameraSplitTool::FocusOnMainCamera)
        TurnByMouse();
    smoothRotation = SmoothDamp(smoothRotation, currentRotation, currentVelocity, smoothTime);
    Owner().SetLocalRotation(Euler(smoothRotation));
}

void CameraRotation::TurnByMouse() {
    IsRotating = KestroneInputs::Instance->IsLeftDrag() || Input::MouseHeld(MouseButton::Middle);
    if (!IsRotating) return;
    const float gain = sensitivity * Settings::CameraRotateSensitivity;
    // At 30 frames a second the share is 2, so the stick turns twice as far in a frame as at 60.
    const Vec2 stick = GamepadControls::CameraRotate * FrameShare();
    Turn(Input::Axis("Mouse Y") * gain + stick.x, Input::Axis("Mouse X") * gain - stick.y);
}

void CameraRotation::TurnByFinger() {
    if (Input::Touches().empty() || !KestroneInputs::Instance->rotateCamera) {
        lastTouchPosition.reset();
        IsRotating = false;
        return;
    }
    const Vec2 position = Input::Touches().front().position;
    // A new touch has no last position and falls back on the present one; its first swipe is zero,
    // and the view does not jump.
    const Vec2 swipe = position - std::exchange(lastTouchPosition, position).value_or(position);
    // A swipe is already a distance, so the factor is a constant and not the frame's time: 60
    // pixels at a sensitivity of 2 and a setting of 1 make 2 degrees.
    const Vec2 degrees = swipe * sensitivity * Settings::CameraRotateSensitivity * UsualFrame;
    Turn(-degrees.y, degrees.x);
    if (glm::length(swipe) >= NoticeableSwipe) IsRotating = true;
}

void CameraRotation::Turn(float pitch, float yaw) {
    currentRotation += Vec3(invertY ? -pitch : pitch, invertX ? -yaw : yaw, 0);
    // The yaw is left to run past 360, so that easing from 350 to 370 goes on by 20 degrees
    // instead of spinning back.
    currentRotation.x = glm::clamp(currentRotation.x, xRotationMinMax.x, xRotationMinMax.y);
}

}  // namespace hamletry
