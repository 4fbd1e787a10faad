/*
 * Plays the music and the edit sounds through their readers and measures both channels for
 * loudness, smoothness and quiet ends. Both tests go through ExpectClean; only the permitted bend
 * differs, three times tighter for music than for effects.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "content/sound/sounds.h"

namespace hamletry {
namespace {

/// A click is a sudden bend in the wave.
void ExpectClean(const AudioClip& clip, float sharpestBend) {
    SCOPED_TRACE(clip.name);
    std::vector<StereoSample> samples(static_cast<std::size_t>(clip.length * AudioClip::SampleRate));
    const AudioClip::Reader read = clip.open();
    // The clip is read in blocks of 1000, so a reader that loses its place between calls shows up
    // as a bend at the seam.
    for (std::size_t done = 0; done < samples.size(); done += 1000)
        read(std::span(samples).subspan(done, std::min<std::size_t>(1000, samples.size() - done)));
    for (const auto side : {&StereoSample::left, &StereoSample::right}) {
        float peak = 0, bend = 0;
        for (std::size_t i = 2; i < samples.size(); ++i) {
            peak = std::max(peak, std::abs(samples[i].*side));
            // The second difference is zero on a straight line: 0.1, 0.2, 0.3 gives 0, while 0, 0,
            // 0.1 gives 0.1 and fails both limits.
            bend = std::max(bend, std::abs(samples[i].*side - 2 * samples[i - 1].*side + samples[i - 2].*side));
        }
        EXPECT_GT(peak, 0.1f);
        EXPECT_LT(peak, 0.7f);
        EXPECT_LT(bend, sharpestBend);
        EXPECT_NEAR(samples.front().*side, 0, 1e-3f);
        EXPECT_NEAR(samples.back().*side, 0, 1e-3f);
    }
}

TEST(Soundtrack, EveryPieceLastsAMinuteAndNeitherClicksNorClips) {
    EXPECT_GE(Sounds::Music().size(), 3u);
    for (const ClipPtr& piece : Sounds::Music()) {
        EXPECT_GE(piece->length, 60);
        ExpectClean(*piece, 0.02f);
    }
}

TEST(SoundEffects, AreAudibleAndSoft) {
    using namespace Sounds;
    for (const auto edit : {Stone, Building, Decoration, Road, Forest, Stairs, Ladder, Balcony, Bridge, Prop}) {
        ExpectClean(*edit().place, 0.06f);
        ExpectClean(*edit().remove, 0.06f);
    }
    ExpectClean(*ButtonClick(), 0.06f);
}

}  // namespace
}  // namespace hamletry
