#include <gtest/gtest.h>

#include "engine/platform/main_loop.h"

namespace hamletry {
namespace {

using namespace std::chrono_literals;
using Clock = PicturePace::Clock;

constexpr Clock::duration Period = 16ms;

/// Each picture starts when the one before it is due and takes `drawing` to show. The first has none to keep pace with.
std::vector<Clock::duration> GapsBetweenPictures(Clock::duration drawing, int pictures) {
    PicturePace pace;
    Clock::time_point start = Clock::time_point{} + 1h, previous = start;
    std::vector<Clock::duration> gaps;
    for (int picture = 0; picture < pictures; ++picture) {
        if (picture > 1) gaps.push_back(start - previous);
        previous = start;
        start = pace.Next(start + drawing, Period);
    }
    return gaps;
}

TEST(PicturePace, WaitsOutThePeriodOnlyWhereTheDriverDoesNot) {
    // A driver that does not wait for the screen shows a quick picture at once.
    for (const Clock::duration gap : GapsBetweenPictures(1ms, 10)) EXPECT_EQ(gap, Period);
    // One that waits shows it a period later, and leaves nothing to wait for.
    for (const Clock::duration gap : GapsBetweenPictures(Period, 10)) EXPECT_EQ(gap, Period);
    // A slow picture is followed at once, and is not made up for by quicker ones.
    for (const Clock::duration gap : GapsBetweenPictures(40ms, 10)) EXPECT_EQ(gap, 40ms);
}

}  // namespace
}  // namespace hamletry
