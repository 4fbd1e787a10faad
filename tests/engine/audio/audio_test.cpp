/*
 * Plays generated tones into a loopback device and measures what comes out by counting waves and
 * the highest sample. Recording goes in step with the frames, so counts can be compared with the
 * clip's length and pitch.
 */
#include <numbers>

#include "engine/audio/audio_source.h"
#include "engine/audio/speakers.h"
#include "engine/scene/object.h"
#include "support/scene_test.h"

namespace hamletry {
namespace {

/// 441 Hz at half of full scale.
ClipPtr Tone(float seconds) {
    // Each opening returns a reader with its own position, so a clip can be played from the start
    // again.
    const auto open = [] {
        return [position = 0](std::span<StereoSample> samples) mutable {
            for (StereoSample& sample : samples)
                sample.left = sample.right = std::sin(position++ % 100 * std::numbers::pi_v<float> / 50) / 2;
        };
    };
    return std::make_shared<AudioClip>(AudioClip{"tone", seconds, open});
}

class Audio : public SceneTest {
protected:
    // Taken from the left channel alone, as the tone is the same in both.
    struct Heard {
        float peak = 0;
        int waves = 0;
    };

    Heard Listen(float seconds) {
        Heard heard;
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            Step();
            for (const StereoSample& sample : speakers->Record(1.f / 60)) {
                heard.peak = std::max(heard.peak, sample.left);
                // A wave is counted where the signal rises through 0.01. The previous sample
                // outlives the call, so a wave that spans two calls is counted once.
                heard.waves += std::exchange(last, sample.left) < 0.01f && sample.left >= 0.01f;
            }
        }
        return heard;
    }

    std::unique_ptr<Speakers> speakers = Speakers::OpenLoopback();
    AudioSource& source = Object::Create("source").Add<AudioSource>();
    float last = 0;
};

TEST_F(Audio, ALongClipPlaysWithoutAGapAndFollowsPitchAndVolume) {
    source.clip = Tone(6);
    source.Play();
    const Heard plain = Listen(3);
    EXPECT_NEAR(plain.waves, 3 * 441, 2);
    source.pitch = 2;
    source.volume = 0.5f;
    // Skips sound that may still have the old pitch and volume.
    Listen(0.1f);
    const Heard changed = Listen(1);
    EXPECT_NEAR(changed.waves, 882, 2);
    EXPECT_NEAR(changed.peak, plain.peak / 2, 0.02f);
    // Three seconds of the clip were left, which last 1.5 at double pitch. After 0.1 + 1 + 0.5 =
    // 1.6 seconds it must be silent.
    Listen(0.5f);
    EXPECT_EQ(Listen(0.2f).waves, 0);
}

TEST_F(Audio, ALoopEndsWithItsSourceWhileAOneShotRingsOut) {
    source.clip = Tone(1);
    source.loop = true;
    source.Play();
    EXPECT_NEAR(Listen(3).waves, 3 * 441, 2);
    source.PlayOneShot(Tone(0.5f));
    source.Owner().Destroy();
    // Half a second of tone is about 220 waves; a loop still running would bring the count to 441
    // or more.
    EXPECT_NEAR(Listen(1).waves, 220, 4);
}

TEST_F(Audio, WithoutADeviceAClipStillTakesItsTime) {
    speakers.reset();
    source.clip = Tone(1);
    source.pitch = 2;
    // A second at double pitch takes 0.5 seconds, between the two checks.
    source.Play();
    Wait(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace hamletry
