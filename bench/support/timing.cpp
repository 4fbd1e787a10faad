/*
 * Reads the clocks and turns them into durations in milliseconds. FramesOf collects one duration
 * per stepped frame, and QuickestOf merges repeated plays into the least time of each frame.
 */
#include "support/timing.h"

#include <algorithm>
#include <ctime>
#include <numeric>

#include <sys/resource.h>

#include "player/photographer.h"
#include "player/player.h"

namespace hamletry {
namespace {

double Read(clockid_t clock) {
    timespec now;
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

}  // namespace

double ProcessorMs() { return Read(CLOCK_THREAD_CPUTIME_ID); }

double ProcessMs() { return Read(CLOCK_PROCESS_CPUTIME_ID); }

double WallMs() { return Read(CLOCK_MONOTONIC); }

double WaitFor(const std::function<void()>& work) {
    const double start = WallMs();
    work();
    return WallMs() - start;
}

double MeanCost(int times, const std::function<void()>& work) {
    const double start = ProcessorMs();
    for (int time = 0; time < times; ++time) work();
    return (ProcessorMs() - start) / times;
}

double Times::Mean() const { return std::reduce(each.begin(), each.end()) / each.size(); }

// Needs at least one duration. Of an even number it takes the upper of the middle two: of four,
// the third.
double Times::Median() const {
    std::vector<double> sorted = each;
    std::ranges::sort(sorted);
    return sorted[sorted.size() / 2];
}

double Times::Worst() const { return std::ranges::max(each); }

void Times::KeepQuicker(const Times& other) {
    // The first play is taken whole. After that {5, 9} and {6, 7} give {5, 7}, and frames beyond
    // the shorter list stay as they are.
    if (each.empty()) each = other.each;
    for (std::size_t i = 0; i < std::min(each.size(), other.each.size()); ++i)
        each[i] = std::min(each[i], other.each[i]);
}

Times QuickestOf(int times, const std::function<Times()>& play) {
    Times quickest;
    for (int time = 0; time < times; ++time) quickest.KeepQuicker(play());
    return quickest;
}

Times FramesOf(Player& player, const std::function<void()>& play) {
    Times frames;
    double start = ProcessorMs();
    const Subscription stepped = player.OnSteppedEvent.Subscribe([&] {
        if (player.HasDrawn()) player.GetPhotographer().renderer.Prepare();
        const double now = ProcessorMs();
        // Each reading ends one frame and starts the next: from 10, readings of 14 and 21 give 4
        // and 7. What runs after the last step is not counted.
        frames.each.push_back(now - std::exchange(start, now));
    });
    play();
    return frames;
}

double PeakMemory() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes. It is a high-water mark, so memory freed earlier still
    // counts.
    return usage.ru_maxrss / 1024.0;
}

}  // namespace hamletry
