#pragma once

#include <cstdint>
#include <iterator>

namespace hamletry {

/// A seeded sequence of random numbers that is the same on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    /// In [0, 1).
    float Value();
    bool Chance(float probability) { return Value() < probability; }
    /// One element of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The sequence that the game's rules draw from. Whatever happens only with a window or a sound device, or only once
/// in a process (building a model, for one), draws from a stream of its own, so that a seed always gives one town.
inline RandomStream Random{1};

}  // namespace hamletry
