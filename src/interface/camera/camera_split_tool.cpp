/*
 * Shares the screen and the controls between two camera systems. SetSplit makes every change of
 * mode: it sets the main viewport, switches the second system on or off and rearranges the
 * interface. While the view is split, OnUpdate gives the focus to the pointer's side, and Focus
 * sets the shared flags before EnableSystem passes them on to both systems.
 */
#include "interface/camera/camera_split_tool.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/toggle.h"
#include "interface/camera/camera_system.h"
#include "state/camera_flags.h"

namespace hamletry {

void CameraSplitTool::ButtonSplitCameras(const Toggle& toggle) { SetSplit(toggle.Value()); }

void CameraSplitTool::EnableSystem() const {
    _cameraSystem1->Get<CameraSystem>()->SystemStatus(FocusOnMainCamera);
    _cameraSystem2->Get<CameraSystem>()->SystemStatus(!FocusOnMainCamera);
}

void CameraSplitTool::OnCreate() {
    Instance = this;
    IsCameraSplit = false;
}

void CameraSplitTool::OnStart() {
    // Both defaults must be read before SetSplit, which puts them back whenever the view is whole.
    if (tileSelectUIPanel) tileSelectUIPanelDefaultPosition = tileSelectUIPanel->anchoredPosition;
    _cameraRect = _mainCamera->viewport;
    SetSplit(false);
}

void CameraSplitTool::OnUpdate() {
    if (IsCameraSplit) Focus(Input::PointerPosition().x > Screen::Area().Center().x);
}

void CameraSplitTool::SetSplit(bool split) {
    IsCameraSplit = split;
    _mainCamera->viewport = split ? Rect{{0.5f, _cameraRect.position.y}, {0.5f, _cameraRect.size.y}} : _cameraRect;
    _cameraSystem2->SetActive(split);
    // OnUpdate leaves the focus alone in a whole view, so it is handed to the main camera here.
    split ? RecenterSecondCamera() : Focus(true);
    ArrangeInterface();
}

void CameraSplitTool::ArrangeInterface() const {
    if (cameraRecenterButtonObj) cameraRecenterButtonObj->SetActive(IsCameraSplit);
    if (!tileSelectUIPanel || !tileSelectUI_LeftSidePanel) return;
    // Undoes the side panel's own offset and goes further left: a centre at 100 and an offset of
    // 50 give -150.
    const Vec2 aside(-(tileSelectUI_LeftSidePanel->LocalCenter().x + UIPanelOffsetX), 0);
    tileSelectUIPanel->anchoredPosition = IsCameraSplit ? aside : tileSelectUIPanelDefaultPosition;
}

void CameraSplitTool::Focus(bool onMainCamera) const {
    FocusOnMainCamera = CameraFlags::AllowInputMovement = onMainCamera;
    EnableSystem();
}

Routine CameraSplitTool::Recenter() {
    constexpr float Share = 0.3f;
    Object& second = *_cameraSystem2;
    const Object& main = _mainCamera->Owner();
    // Covers 30 percent of the gap in each frame, 10 to 7 to 4.9, and reads the main camera anew,
    // so it follows one that moves. Such steps would not quite arrive, hence the jump over the
    // last unit.
    while (glm::distance(second.Position(), main.Position()) > 1) {
        co_await NextFrame{};
        second.SetPosition(Lerp(second.Position(), main.Position(), Share));
        second.SetRotation(Slerp(second.Rotation(), main.Rotation(), Share));
    }
    second.SetPosition(main.Position()).SetRotation(main.Rotation());
}

}  // namespace hamletry
