#pragma once

#include <array>

#include "content/sound/synth.h"

namespace hamletry::Synth {

/// The sound of a room: eight echoes that feed each other and lose their brightness as they fade.
class Reverb {
public:
    explicit Reverb(Room room);

    /// Adds the room's answer to a stretch of sound.
    void AddTo(std::span<StereoSample> block);

private:
    struct Echo {
        std::vector<float> samples;
        std::size_t position = 0;
        float feedback = 0, dulled = 0;
    };

    float level;
    std::array<Echo, 8> echoes;
};

}  // namespace hamletry::Synth
