#pragma once

#include <chrono>
#include <string>

namespace hamletry {

/// Keeps the pictures to the pace of the screen, so that no more are drawn than it shows. A driver that waits for the
/// screen at each picture leaves nothing to wait for here; where it does not, the rest of the period is waited out. A
/// late picture is not made up for.
class PicturePace {
public:
    using Clock = std::chrono::steady_clock;

    /// When the next picture is due, this one having been shown at `shown`.
    Clock::time_point Next(Clock::time_point shown, Clock::duration period) {
        return due = std::max(due + period, shown);
    }

private:
    Clock::time_point due{};
};

/// Runs the frames between two pictures: enough for the time that has passed, and more while `Engine::hurry` is set.
void CatchUp(float elapsedSeconds);

/// Opens a window and the sound device, and plays the registered scenes from `firstScene` on until the player quits.
/// Returns the program's exit status; what made it fail is told in one line on the standard error stream.
int RunInWindow(const std::string& title, int firstScene);

}  // namespace hamletry
