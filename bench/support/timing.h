#pragma once

#include <functional>
#include <vector>

namespace hamletry {

class Player;

/// The time for which this thread has run. Unlike the wall clock, it stands still while other programs have their turn.
double ProcessorMs();
/// The same for all the threads of the process.
double ProcessMs();
double WallMs();
/// What it took to load the program and its libraries.
inline double launchMs = 0;

/// The time on the wall clock: for what a player waits for, and for work that other threads share.
double WaitFor(const std::function<void()>& work);
/// The mean processor time of a piece of work.
double MeanCost(int times, const std::function<void()>& work);

/// Durations in milliseconds.
struct Times {
    std::vector<double> each;

    double Mean() const;
    double Median() const;
    double Worst() const;
    /// Keeps the shorter of each pair.
    void KeepQuicker(const Times& other);
};

/// The processor time of each frame that is stepped during `play`, with whatever was done since the frame before.
/// Once the player has a renderer, that includes its catching up with the scene, but not the picture itself.
Times FramesOf(Player& player, const std::function<void()>& play);

/// Plays the same frames several times and keeps the quickest of each, since whatever else goes on in the machine only
/// ever adds to them.
Times QuickestOf(int times, const std::function<Times()>& play);

/// The most memory that this process has held, in MB.
double PeakMemory();

}  // namespace hamletry
