/*
 * Two steps set the zoom. OnUpdate turns the wheel, the gamepad or a pinch into currentZoomStep,
 * which is kept in [0, 1], and OnLateUpdate eases the camera's local z towards the depth that
 * WantedDepth derives from that step and the size of the town. Input therefore never moves the
 * camera directly, and the camera keeps gliding after the input ends. Both steps stand still while
 * zooming is off or the control is suspended.
 */
#include "interface/camera/camera_zoom_positional.h"

#include "engine/input/input.h"
#include "engine/time/smooth_damp.h"
#include "engine/ui/event_system.h"
#include "interface/camera/camera_split_tool.h"
#include "world/input/device_manager.h"
#include "world/input/gamepad_controls.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

/// Pixels by which the fingers spread or close before the camera counts as zooming.
constexpr float NoticeablePinch = 50;

}  // namespace

void CameraZoomPositional::OnUpdate() {
    if (!IsAwake() || Input::Touches().size() != 2) {
        // Zero marks that no pinch is under way, so the next two-finger touch takes a new starting
        // distance.
        IsZooming = false;
        initialPinchDistance = 0;
    }
    if (!IsAwake()) return;
    if (DeviceManager::Instance->IsMobile()) {
        ReadPinch();
    } else if (CameraSplitTool::FocusOnMainCamera) {
        // Over the interface the wheel scrolls lists.
        const float wheel = EventSystem::IsPointerOverInterface() ? 0 : Input::Axis("Mouse ScrollWheel");
        Zoom(wheel + GamepadControls::CameraZoom * 0.01f * FrameShare());
    }
}

void CameraZoomPositional::OnLateUpdate() {
    if (IsAwake()) SetDepth(SmoothDamp(Owner().LocalPosition().z, WantedDepth(), zoomSmoothVel, zoomSmoothness));
}

void CameraZoomPositional::ReadPinch() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() != 2) return;
    const auto either = [&touches](Touch::Phase phase) {
        return std::ranges::count(touches, phase, &Touch::phase) > 0;
    };
    const float distance = glm::distance(touches[0].position, touches[1].position);
    if (initialPinchDistance == 0 || either(Touch::Phase::Began)) {
        initialPinchDistance = distance;
    } else if (either(Touch::Phase::Moved)) {
        // Measured from the start of the pinch, not from the last frame, so fingers held 100
        // pixels wider go on zooming in with each frame in which one moves.
        const float spread = distance - initialPinchDistance;
        Zoom(spread * pinchZoomSpeedMultiplier * Time::Delta());
        if (std::abs(spread) >= NoticeablePinch) IsZooming = true;
    }
}

void CameraZoomPositional::Zoom(float amount) {
    currentZoomStep = glm::clamp(currentZoomStep + amount * zoomStep, 0.f, 1.f);
}

float CameraZoomPositional::WantedDepth() const {
    const float diagonal =
        TilePlacementSystem::TileCount() > 0 ? glm::length(TilePlacementSystem::TileBounds().Size()) : 0;
    const float zoomOut = Lerp(multiTargetMinZoom, multiTargetMaxZoom, diagonal / multiTargetZoomLimiter);
    // A diagonal of 100 gives a zoom-out of 25.5 and a far end of -95.5; step 0.5 then wants
    // -52.75 with the default curve.
    return Lerp(minZoomPosition - zoomOut, maxZoomPosition, zoomCurve(currentZoomStep));
}

void CameraZoomPositional::SetDepth(float depth) {
    const Vec2 sideways = Owner().LocalPosition();
    // The wanted depth may lie beyond minZoomPosition, so the limit is applied here.
    Owner().SetLocalPosition({sideways, glm::clamp(depth, minZoomPosition, maxZoomPosition)});
}

}  // namespace hamletry
