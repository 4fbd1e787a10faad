#pragma once

#include <optional>
#include <string>

#include "engine/input/controls.h"

/// The devices' side of `Input`. The window and the tests report here what happened; it shows from the next frame on.
namespace hamletry::InputFeed {

void MoveMouseTo(Vec2 position);
void MoveMouseBy(Vec2 pixels);
void TurnWheel(float notches);
void Press(MouseButton button);
void Release(MouseButton button);

/// Pressing a key that is down already is its repeat.
void Press(Key key);
void Release(Key key);
void Type(std::string utf8);

void Press(PadButton button);
void Release(PadButton button);
void Tilt(PadAxis axis, float position);

/// Puts a finger on the screen, or moves one that is there.
void PutFinger(int finger, Vec2 position);
void LiftFinger(int finger);

/// Where the game has put the pointer since the last call, for the window to follow.
std::optional<Vec2> TakeWarp();

/// The frame loop's part: takes what was reported, up to the first thing that would hide an earlier one.
void BeginFrame();
/// Forgets everything, as if the program had just started.
void Reset();

}  // namespace hamletry::InputFeed
