/*
 * Draws numbers by advancing one 64-bit state, so results depend on the order of calls. An empty
 * integer range draws nothing.
 */
#include "engine/core/random.h"

namespace hamletry {

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as the span of two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

// A float holds 24 bits exactly, so this never rounds up to 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

}  // namespace hamletry
