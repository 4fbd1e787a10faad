#pragma once

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_rect.h"

namespace hamletry {

class Toggle;

/// The split view: the rig's camera on the right, a free-flying one on the left. The controls go to the half that the
/// pointer is on.
class CameraSplitTool : public Component {
public:
    static inline Ref<CameraSplitTool> Instance;
    static inline bool IsCameraSplit = false, FocusOnMainCamera = false;

    Ref<Camera> _mainCamera;
    Ref<Object> _cameraSystem1, _cameraSystem2;  ///< Each carries a `CameraSystem`; the second is the second camera.
    /// Optional: the palette that makes room while the view is split, and the button that shows meanwhile.
    Ref<UIRect> tileSelectUIPanel, tileSelectUI_LeftSidePanel;
    Ref<Object> cameraRecenterButtonObj;
    float UIPanelOffsetX = 50;

    void ToggleSplitCamera() { SetSplit(!IsCameraSplit); }
    void ButtonSplitCameras(const Toggle& toggle);
    /// Flies the second camera to the main one.
    void RecenterSecondCamera() { StartRoutine(Recenter()); }
    void EnableSystem() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void SetSplit(bool split);
    void ArrangeInterface() const;
    void Focus(bool onMainCamera) const;
    Routine Recenter();

    Rect _cameraRect;
    Vec2 tileSelectUIPanelDefaultPosition{0};
};

}  // namespace hamletry
