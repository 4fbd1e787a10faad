#pragma once

#include <cstddef>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace hamletry {

/// Whether this build watches memory with the address sanitizer, which reserves more address space than any limit
/// that a test could set.
constexpr bool WatchesMemory() {
#ifdef __SANITIZE_ADDRESS__
    return true;
#else
    return false;
#endif
}

/// Lets the address space of this process grow by no more than `bytes`, as on a machine with little memory left.
inline void LimitMemoryGrowth(std::size_t bytes) {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t limit = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + bytes;
    const rlimit growth{limit, limit};
    setrlimit(RLIMIT_AS, &growth);
}

/// Expects `passes` to hold in a process of its own whose memory may grow by only `bytes`.
#define EXPECT_WITH_LITTLE_MEMORY(bytes, passes)                                                          \
    do {                                                                                                  \
        if (WatchesMemory()) GTEST_SKIP() << "the address sanitizer cannot run in little memory";         \
        EXPECT_EXIT((LimitMemoryGrowth(bytes), _exit((passes) ? 0 : 1)), testing::ExitedWithCode(0), ""); \
    } while (false)

}  // namespace hamletry
