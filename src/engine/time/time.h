#pragma once

#include <cstdint>

namespace hamletry {

/// Game time, which advances only when the engine steps.
class Time {
public:
    /// Seconds since the previous frame.
    static float Delta() { return delta; }
    /// Seconds since the scene was loaded.
    static double Now() { return now; }
    /// Frames since the scene was loaded.
    static std::uint64_t Frame() { return frame; }

    static void Advance(float seconds) {
        delta = seconds;
        now += seconds;
        ++frame;
    }
    static void Restart() {
        now = 0;
        frame = 0;
    }

private:
    static inline float delta = 1.f / 60;
    static inline double now = 0;
    static inline std::uint64_t frame = 0;
};

}  // namespace hamletry
