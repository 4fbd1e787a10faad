#pragma once

#include <string>

namespace hamletry {

/// Runs the frames between two pictures: enough for the time that has passed, and more while `Engine::hurry` is set.
void CatchUp(float elapsedSeconds);

/// Opens a window and the sound device, and plays the registered scenes from `firstScene` on until the player quits.
/// Returns the program's exit status; what made it fail is told in one line on the standard error stream.
int RunInWindow(const std::string& title, int firstScene);

}  // namespace hamletry
