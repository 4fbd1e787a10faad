#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/animation/animation_clip.h"

/// The skeleton that all figures share, and the way its clips are written.
namespace hamletry {

namespace Bone {
enum Index : std::size_t { Hips, LeftLeg, RightLeg, Chest, LeftArm, RightArm, Head, Eyes, Count };
}

struct Joint {
    const char* name;
    Bone::Index parent;  ///< `Count` for the root.
    Vec3 position;
};

constexpr float HipHeight = 0.31f;
/// The middle of the head, from the neck.
inline const Vec3 HeadCenter{0, 0.26f, 0};

/// By `Bone::Index`; a parent comes before its children.
const std::array<Joint, Bone::Count>& Skeleton();

/// One moment of a clip, in Euler angles. A positive x bows the chest and the head, and swings a limb back. Limbs are
/// written as for the right side, where a positive z lifts them outwards.
struct Pose {
    Vec3 shift{0};
    Vec3 stretch{1};
    Vec3 hips{0}, chest{0}, head{0};
    Vec3 leftArm{0, 0, 14}, rightArm{0, 0, 14};
    Vec3 leftLeg{0}, rightLeg{0};
    float eyesOpen = 1;

    Pose Blended(const Pose& other, float t) const;
};

/// The pose at a progress from 0 to 1.
using Choreography = std::function<Pose(float progress)>;

AnimationClip Record(std::string name, float length, const Choreography& choreography);
AnimationClipPtr RecordLoop(std::string name, float length, const Choreography& choreography);

/// A sine wave that runs through `cycles` in the course of a clip.
float Wave(float progress, float cycles = 1, float phase = 0);
/// Rises from 0 to 1 after `from`, holds, and is back at 0 by `to`.
float Swell(float progress, float from, float to);
/// For `Pose::eyesOpen`: a blink at this progress of a clip that is `length` seconds long.
float Blink(float progress, float at, float length);

}  // namespace hamletry
