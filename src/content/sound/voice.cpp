/*
 * Renders one note as a sum of decaying partials and a band of filtered noise. For a block, the
 * pitch is fixed first, the two sources are summed into a mono scratch buffer, and the envelope
 * and panning then add that to the stereo output. The oscillators, the filter and the age carry
 * over from block to block, so blocks must be asked for in order.
 */
#include "content/sound/voice.h"

#include <array>
#include <numbers>
#include <utility>

#include "engine/core/math.h"

namespace hamletry::Synth {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float SampleTime = 1.f / AudioClip::SampleRate;
constexpr float Inaudible = 1e-4f, HighestFrequency = 12000, HighestNoise = 5000;
constexpr float SlideTime = 0.03f, VibratoRate = 5, VibratoOnset = 0.7f;

}  // namespace

// Seeded from the note itself, so its noise is the same each time it is played: a start of 1.5 s
// at pitch 60 gives 1560.
Voice::Voice(const Note& note) : note(note), random(static_cast<std::uint64_t>(note.start * 1000 + note.pitch)) {
    // The point starts on the real axis, and the imaginary part is what is heard, so a partial
    // begins at zero without a click.
    for (const Partial& partial : note.timbre->partials) oscillators.push_back({partial, partial.level});
}

// The block must hold from 1 to `LongestBlock` samples: the scratch buffer has no more room, and
// the gain step divides by the size.
void Voice::AddTo(std::span<StereoSample> block) {
    std::array<float, LongestBlock> storage{};
    const std::span wave(storage.data(), block.size());
    Tune(Frequency());
    AddPartials(wave);
    AddNoise(wave);

    float gain = Envelope();
    // The age moves on between the two envelope readings, so the gain runs in a straight line from
    // the block's start to its end and meets the next block without a jump.
    age += wave.size() * SampleTime;
    const float gainStep = (Envelope() - gain) / wave.size();
    // The squares of the two gains sum to 1, which keeps the loudness even across the pan: the
    // middle gives 0.71 on both sides.
    const float left = std::cos((note.pan + 1) * Pi / 4), right = std::sin((note.pan + 1) * Pi / 4);
    for (std::size_t i = 0; i < wave.size(); ++i, gain += gainStep) {
        block[i].left += wave[i] * gain * left;
        block[i].right += wave[i] * gain * right;
    }
}

float Voice::Envelope() const {
    const float fading = 1 - glm::smoothstep(0.f, note.timbre->release, age - note.length);
    return note.level * glm::smoothstep(0.f, note.timbre->attack, age) * fading * fading;
}

float Voice::Frequency() const {
    const float slide = note.timbre->slide * std::exp(-age / SlideTime);
    const float vibrato =
        note.timbre->vibrato * glm::smoothstep(0.f, VibratoOnset, age) * std::sin(2 * Pi * VibratoRate * age);
    return 440 * std::exp2((note.pitch + slide + vibrato - 69) / 12);
}

void Voice::Tune(float newFrequency) {
    // The frequency starts at 0, so the first call sets the steps. A note without slide or vibrato
    // then returns here for the rest of its life.
    if (std::exchange(frequency, newFrequency) == newFrequency) return;
    for (Oscillator& oscillator : oscillators) {
        const auto [ratio, level, decay] = oscillator.partial;
        // One multiplication by the step turns and shrinks the point by one sample's worth. After
        // `decay` seconds its length is down to 0.37.
        oscillator.step = std::polar(std::exp(-SampleTime / decay), 2 * Pi * frequency * ratio * SampleTime);
    }
}

void Voice::AddPartials(std::span<float> wave) {
    // A dropped partial is gone for good, even if the pitch falls again later. `std::norm` is the
    // squared length, hence the squared threshold.
    std::erase_if(oscillators, [this](const Oscillator& oscillator) {
        return std::norm(oscillator.point) < Inaudible * Inaudible ||
               oscillator.partial.ratio * frequency > HighestFrequency;
    });
    for (auto& [partial, point, step] : oscillators) {
        // Spelled out, because the library's product checks for infinities.
        float x = point.real(), y = point.imag();
        const float cosine = step.real(), sine = step.imag();
        for (float& sample : wave) {
            sample += y;
            const float turnedX = x * cosine - y * sine;
            y = x * sine + y * cosine;
            x = turnedX;
        }
        point = {x, y};
    }
}

void Voice::AddNoise(std::span<float> wave) {
    const auto& [band, sharpness] = note.timbre->noise;
    const float level = band.level * std::exp(-age / band.decay);
    if (level < Inaudible) return;
    // A state-variable filter, scaled so that every band is about as loud, and a second one against its hiss.
    const float cutoff = 2 * std::sin(Pi * std::min(frequency * band.ratio, HighestNoise) * SampleTime);
    const float gain = level / std::sqrt(cutoff * sharpness);
    for (float& sample : wave) {
        lowPass += cutoff * bandPass;
        bandPass += cutoff * (random.Range(-1.f, 1.f) - lowPass - bandPass / sharpness);
        // A one-pole low-pass that follows the band, with its factor capped at 0.6.
        mellowed += std::min(1.5f * cutoff, 0.6f) * (bandPass - mellowed);
        sample += mellowed * gain;
    }
}

}  // namespace hamletry::Synth
