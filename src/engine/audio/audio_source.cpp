/*
 * Tracks playback by game time and passes the sound itself to the current `Speakers`, if there are
 * any.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/speakers.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace hamletry {

void AudioSource::Play() {
    Stop();
    if (!clip || !IsEnabled() || !Owner().IsActive()) return;
    // Pitch shortens the playing time: a 3 s clip at pitch 2 ends after 1.5 s. A loop ends only
    // through `Stop`.
    endTime = loop ? std::numeric_limits<double>::infinity() : Time::Now() + clip->length / pitch;
    if (Speakers* speakers = Speakers::Current()) speakers->Play(*this);
    OnPlayedEvent.Raise(*this, *clip);
}

void AudioSource::Stop() {
    endTime = 0;
    if (Speakers* speakers = Speakers::Current()) speakers->Stop(*this);
}

// Leaves `endTime` alone, so `IsPlaying` does not count one-shots.
void AudioSource::PlayOneShot(const ClipPtr& shot, float volumeScale) {
    if (!shot) return;
    if (Speakers* speakers = Speakers::Current()) speakers->PlayOnce(shot, volume * volumeScale, pitch);
    OnPlayedEvent.Raise(*this, *shot);
}

bool AudioSource::IsPlaying() const { return Time::Now() < endTime; }

}  // namespace hamletry
