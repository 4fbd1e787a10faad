#pragma once

#include "engine/scene/component.h"
#include "state/global_state.h"

namespace hamletry {

/// Lets a gamepad and the arrow keys play: steers the pointer, presses the widget under it, and publishes the sticks
/// for the cameras. Every scene has one.
class GamepadControls : public Component {
public:
    /// Renewed every frame.
    static inline Vec2 UINavigation{0}, CursorMove{0}, CameraMoveInput{0};
    static inline Vec2 CameraRotate{0};  ///< Pitch and yaw, while "LeftClick" is held.
    static inline Vec2 CameraMove{0};    ///< While "RightClick" is held.
    static inline Vec2 CameraUpDown{0};  ///< The left and the right trigger.
    static inline float CameraZoom = 0;
    /// Stays set until the router has taken note.
    static inline bool cameraWasMoved = false;

    bool IsMainMenu = false;
    GlobalState* menuActiveState = nullptr;
    float cursorMoveSpeed = 600;  ///< Pixels per second.

    void UpdateCursorStatus();
    void SimulateLeftMouseClickOnUI() const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    static void ReadAxes();
    void MoveCursor() const;

    bool blockCursor = false;  ///< The navigation stick has the interface, so the press button is not the cursor's.
};

}  // namespace hamletry
