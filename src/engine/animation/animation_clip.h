#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace hamletry {

/// How far a bone is from its rest pose, in its parent's space.
struct BonePose {
    Vec3 shift{0};
    Quat turn = NoRotation;
    Vec3 stretch{1};

    BonePose Blended(const BonePose& other, float t) const;
};

/// The movement of one bone.
struct BoneTrack {
    std::string bone;
    std::vector<BonePose> keys;  ///< At even steps, from the clip's start to its end; at least one.

    /// The pose at a `progress` in [0, 1].
    BonePose Sample(float progress) const;
};

/// A call that a clip makes as it passes a moment.
struct AnimationEvent {
    float time = 0;
    std::string method;
    float value = 0;
};

/// A component that hears the events of the `Animator` on its own object.
class AnimationEventReceiver {
public:
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

/// A movement of a skeleton. Bones without a track rest.
struct AnimationClip {
    std::string name;
    float length = 1;    ///< In seconds; above zero.
    bool loops = false;  ///< Otherwise it holds its last pose.
    std::vector<BoneTrack> tracks;
    std::vector<AnimationEvent> events;

    /// The pose of a bone after playing for `time` seconds.
    BonePose Sample(const std::string& bone, float time) const;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace hamletry
