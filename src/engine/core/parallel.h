#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace hamletry {

/// Calls `work` once with each number below `count`, and returns when all are done. It leaves one core to the rest of
/// the program. The work must not touch the scene.
void InParallel(std::size_t count, const auto& work) {
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t number; (number = next++) < count;) work(number);
    };
    std::vector<std::future<void>> others(std::clamp(std::thread::hardware_concurrency(), 2u, 8u) - 2);
    for (auto& other : others) other = std::async(std::launch::async, takeTurns);
    takeTurns();
    for (auto& other : others) other.get();
}

}  // namespace hamletry
