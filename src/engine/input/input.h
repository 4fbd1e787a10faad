#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/controls.h"

namespace hamletry {

/// What the player's hands do in this frame. Positions are pixels from the screen's lower left corner.
/// `…Down` and `…Up` hold in the one frame of the change; `…Held` from the frame of the press on. A press and its
/// release never share a frame, however quick they were. While `Engine::hurry` is set the hands seem at rest, and
/// only the pointer's place follows them.
class Input {
public:
    /// The names are listed in `bindings.cpp`; an unknown one throws.
    static float Axis(std::string_view name);
    static bool ButtonDown(std::string_view name);
    static bool ButtonHeld(std::string_view name);
    static bool ButtonUp(std::string_view name);

    static bool KeyDown(Key key);
    static bool KeyHeld(Key key);
    static bool KeyUp(Key key);
    /// The key went down, or repeats because it is being held.
    static bool KeyTyped(Key key);
    /// The characters typed in this frame, in UTF-8.
    static const std::string& TypedText();

    /// Touching the screen counts as the left button.
    static bool MouseDown(MouseButton button);
    static bool MouseHeld(MouseButton button);
    static bool MouseUp(MouseButton button);
    /// How far the mouse or the oldest finger moved, also while the pointer is locked. Warps do not count.
    static Vec2 MouseMotion();
    /// Notches away from the player.
    static float WheelMotion();

    static bool PadDown(PadButton button);
    static bool PadHeld(PadButton button);
    static bool PadUp(PadButton button);
    /// Zero inside the dead zone.
    static float PadPosition(PadAxis axis);

    /// The fingers that are on the screen, oldest first.
    static const std::vector<Touch>& Touches();

    /// Follows the mouse and the oldest finger, and stays where the last finger left it.
    static Vec2 PointerPosition();
    static void WarpPointer(Vec2 position);
    static inline bool pointerVisible = true;
    /// A locked pointer stays where it is while the mouse moves.
    static inline bool pointerLocked = false;
};

}  // namespace hamletry
