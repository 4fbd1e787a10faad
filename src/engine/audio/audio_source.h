#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace hamletry {

/// Plays clips, equally loud from everywhere. It behaves the same with and without a `Speakers` to be heard on.
class AudioSource : public Component {
public:
    /// Raised for every clip that starts.
    static inline Event<const AudioSource&, const AudioClip&> OnPlayedEvent;

    ClipPtr clip;
    float volume = 1, pitch = 1;  ///< Changes reach the clip that `Play` started.
    bool loop = false;

    /// Starts `clip` from its beginning, in place of what `Play` started before. Disabling the source stops it.
    void Play();
    void Stop();
    /// Plays a clip once beside whatever else plays. It rings out even if the source goes.
    void PlayOneShot(const ClipPtr& shot, float volumeScale = 1);
    /// True from `Play` until the clip's length has passed in game time.
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }

    double endTime = 0;
};

}  // namespace hamletry
