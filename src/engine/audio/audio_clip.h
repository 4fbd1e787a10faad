#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace hamletry {

/// One moment of sound, each side in [-1, 1].
struct StereoSample {
    float left = 0, right = 0;
};

/// A sound that is made while it plays, so that even a long one is ready at once.
struct AudioClip {
    static constexpr int SampleRate = 44100;
    /// Writes the next stretch of the sound. It runs only with a sound device, so it touches nothing of the game's.
    using Reader = std::function<void(std::span<StereoSample>)>;

    std::string name;
    float length = 0;              ///< In seconds.
    std::function<Reader()> open;  ///< Makes a reader that starts at the beginning.
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace hamletry
