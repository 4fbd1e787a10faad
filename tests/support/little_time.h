#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace hamletry {

/// Ends this process once it has used the processor for between `seconds` and a second more than it has so far. Unlike
/// the wall clock, that does not run while other programs have their turn.
inline void LimitProcessorTime(rlim_t seconds) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const rlim_t limit = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + 1 + seconds;
    const rlimit time{limit, limit + 1};
    setrlimit(RLIMIT_CPU, &time);
}

/// Expects `passes` to hold in a process of its own that may use the processor for only about `seconds`: for work
/// that must not hold the player up, where a slow way of doing it takes many times as long.
#define EXPECT_WITHIN_PROCESSOR_SECONDS(seconds, passes) \
    EXPECT_EXIT((LimitProcessorTime(seconds), _exit((passes) ? 0 : 1)), testing::ExitedWithCode(0), "")

}  // namespace hamletry
