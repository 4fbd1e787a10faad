#pragma once

#include "engine/core/math.h"

namespace hamletry {

/// A key by its place on the keyboard, whatever the layout. The values are USB usage codes.
// clang-format off
enum class Key {
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space,
    Home = 74, PageUp, Delete, End, PageDown, RightArrow, LeftArrow, DownArrow, UpArrow,
    KeypadEnter = 88,
    LeftControl = 224, LeftShift, LeftAlt, LeftCommand, RightControl, RightShift, RightAlt, RightCommand,
};
// clang-format on

enum class MouseButton { Left, Right, Middle };

/// The four face buttons are named for their places.
enum class PadButton { South, East, West, North, Start, LeftShoulder, RightShoulder, Up, Down, Left, Right };

/// Sticks run from -1 to 1, rightwards and downwards; triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

/// A finger on the screen.
struct Touch {
    enum class Phase { Began, Moved, Stationary };

    int finger = 0;
    Vec2 position{0};
    Phase phase = Phase::Began;
};

}  // namespace hamletry
