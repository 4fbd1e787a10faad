/*
 * Finds a bone's pose at a moment by turning time into progress through the clip, then blending
 * the two nearest keys.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace hamletry {

BonePose BonePose::Blended(const BonePose& other, float t) const {
    return {Lerp(shift, other.shift, t), Slerp(turn, other.turn, t), Lerp(stretch, other.stretch, t)};
}

BonePose BoneTrack::Sample(float progress) const {
    // With five keys, progress 0.6 gives place 2.4: key 2 blended 0.4 of the way to key 3.
    const float place = progress * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    // Catches progress 1 and a track with a single key, where no next key exists.
    if (before + 1 >= keys.size()) return keys.back();
    return keys[before].Blended(keys[before + 1], place - static_cast<float>(before));
}

BonePose AnimationClip::Sample(const std::string& bone, float time) const {
    const auto track = std::ranges::find(tracks, bone, &BoneTrack::bone);
    if (track == tracks.end()) return {};
    return track->Sample((loops ? std::fmod(time, length) : std::min(time, length)) / length);
}

}  // namespace hamletry
