#pragma once

#include <complex>

#include "content/sound/synth.h"
#include "engine/core/random.h"

namespace hamletry::Synth {

/// One note while it sounds.
class Voice {
public:
    explicit Voice(const Note& note);

    /// Adds its next stretch, which is short enough for its pitch and envelope to count as straight lines.
    void AddTo(std::span<StereoSample> block);
    bool HasEnded() const { return age >= note.length + note.timbre->release; }

    static constexpr std::size_t LongestBlock = 64;

private:
    /// A partial is a point that turns about the origin and sinks towards it.
    struct Oscillator {
        Partial partial;
        std::complex<float> point, step;
    };

    float Envelope() const;
    float Frequency() const;
    void Tune(float newFrequency);
    void AddPartials(std::span<float> wave);
    void AddNoise(std::span<float> wave);

    Note note;
    float age = 0, frequency = 0;
    std::vector<Oscillator> oscillators;
    RandomStream random;
    float lowPass = 0, bandPass = 0, mellowed = 0;
};

}  // namespace hamletry::Synth
