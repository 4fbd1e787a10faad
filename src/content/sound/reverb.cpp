#include "content/sound/reverb.h"

#include <cmath>

namespace hamletry::Synth {
namespace {

/// In samples. Primes, so that the echoes never fall into step.
constexpr int Delays[] = {1117, 1453, 1747, 2113, 2549, 2957, 3413, 3947};
constexpr float Brightness = 0.55f;
/// Keeps a dying echo away from the tiny numbers that processors are slow at.
constexpr float Floor = 1e-12f;

}  // namespace

Reverb::Reverb(Room room) : level(room.echo / 2) {
    for (std::size_t i = 0; i < echoes.size(); ++i) {
        echoes[i].samples.resize(Delays[i]);
        echoes[i].feedback = std::pow(0.001f, Delays[i] / (room.decay * AudioClip::SampleRate));
    }
}

void Reverb::AddTo(std::span<StereoSample> block) {
    for (StereoSample& sample : block) {
        const float dry[] = {sample.left + Floor, sample.right + Floor, -sample.left, -sample.right};
        float sum = 0;
        for (Echo& echo : echoes) {
            echo.dulled += (echo.samples[echo.position] * echo.feedback - echo.dulled) * Brightness;
            sum += echo.dulled;
        }
        for (std::size_t i = 0; i < echoes.size(); ++i) {
            Echo& echo = echoes[i];
            // Reflecting about the mean spreads each echo into all the others without adding energy.
            echo.samples[echo.position] = dry[i % 4] + echo.dulled - 2 * sum / echoes.size();
            if (++echo.position == echo.samples.size()) echo.position = 0;
            (i % 2 ? sample.right : sample.left) += echo.dulled * level;
        }
    }
}

}  // namespace hamletry::Synth
