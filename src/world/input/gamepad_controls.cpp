/*
 * Reads the sticks, triggers and arrow keys once a frame into static fields, then moves the
 * pointer and presses widgets from them. The axes must be read first, since the later steps work
 * on those fields. The cursor status is settled before the press button is tested, because it
 * decides whether the cursor or the navigation stick owns that button.
 */
#include "world/input/gamepad_controls.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "state/camera_flags.h"
#include "state/settings.h"

namespace hamletry {
namespace {

const Vec2 Rest{0};

void ShowPointer(bool shown) {
    Input::pointerVisible = shown;
    Input::pointerLocked = !shown;
}

}  // namespace

void GamepadControls::OnCreate() {
    menuActiveState->ExitState();
    // The flag is static and would otherwise carry over from the scene before.
    cameraWasMoved = false;
    Input::WarpPointer(Screen::Area().Center());
}

void GamepadControls::OnUpdate() {
    ReadAxes();
    if (CameraMove != Rest || CameraRotate != Rest) cameraWasMoved = true;
    MoveCursor();
    UpdateCursorStatus();
    if (Input::ButtonDown("GamepadX") && !blockCursor) SimulateLeftMouseClickOnUI();
}

void GamepadControls::ReadAxes() {
    // The gamepad's vertical axis is subtracted, since it counts the opposite way to the
    // `Vertical` axis.
    const Vec2 stick(Input::Axis("LeftStick_Horizontal") + Input::Axis("Horizontal"),
                     Input::Axis("Vertical") - Input::Axis("LeftStick_Vertical"));
    UINavigation = {Input::Axis("CursorStick_Horizontal"), Input::Axis("CursorStick_Vertical")};
    CursorMove = stick * Settings::CursorSensitivity;
    CameraMoveInput = stick;
    // The components are swapped: pushing the stick sideways turns the camera about its yaw, the
    // second component.
    CameraRotate = Input::ButtonHeld("LeftClick") ? Vec2(stick.y, stick.x) * Settings::CameraRotateSensitivity : Rest;
    CameraMove = Input::ButtonHeld("RightClick") ? stick * Settings::CameraMoveSensitivity : Rest;
    CameraUpDown = {Input::Axis("L2_Trigger"), Input::Axis("R2_Trigger")};
    CameraZoom = Input::Axis("Gamepad_ZoomIn") + Input::Axis("Gamepad_ZoomOut");
}

void GamepadControls::MoveCursor() const {
    // While the stick turns or flies a camera, the cursor waits where the player left it.
    const bool steersCamera = CameraFlags::IsRotating || (CameraMove != Rest && !CameraFlags::AllowInputMovement);
    if (CursorMove == Rest || steersCamera) return;
    // Scaled by the frame time, so speed does not depend on the frame rate: a `CursorMove` of
    // length 1 at 600 pixels per second covers 10 pixels in a sixtieth of a second.
    const Vec2 position = Input::PointerPosition() + CursorMove * cursorMoveSpeed * Time::Delta();
    // Only a pan may pull it past the edge: it would be lost out there.
    Input::WarpPointer(CameraMove != Rest ? position : glm::clamp(position, Vec2(0), Vec2(Screen::size - 1)));
}

// Cursor or mouse movement wins over the navigation stick when both are in use. With neither, the
// last state stays.
void GamepadControls::UpdateCursorStatus() {
    if (CursorMove != Rest || Input::Axis("Mouse X") != 0 || Input::Axis("Mouse Y") != 0) {
        blockCursor = false;
        ShowPointer(true);
        if (EventSystem* events = EventSystem::Current()) events->Select(nullptr);
    } else if (UINavigation != Rest) {
        // Either way the press button stops clicking under the cursor: in a menu because the
        // pointer is hidden, elsewhere because `blockCursor` is set while the pointer stays
        // visible.
        const bool inMenu = IsMainMenu || menuActiveState->isActiveNow;
        blockCursor = !inMenu;
        ShowPointer(!inMenu);
    }
}

void GamepadControls::SimulateLeftMouseClickOnUI() const {
    EventSystem* events = EventSystem::Current();
    if (!Input::pointerVisible || !events) return;
    const PointerEvent press{.position = Input::PointerPosition()};
    const std::vector<Object*> hits = EventSystem::RaycastAll(press.position);
    const auto target = std::ranges::find_if(hits, [](const Object* hit) { return hit->Get<Selectable>(); });
    // A widget that is still selected is not pressed again. Moving the cursor clears the
    // selection, and so makes it ready for another press.
    if (target == hits.end() || *target == events->Selected()) return;
    events->Select(*target);
    EventSystem::SendPointerDown(**target, press);
    EventSystem::SendPointerUp(**target, press);
    EventSystem::SendPointerClick(**target, press);
}

}  // namespace hamletry
