/*
 * Turns choreographies into clips. Record samples a choreography at even steps, BonePoses
 * translates each pose into one transform per bone, and the results are appended to the bones'
 * tracks. Tracks, joints and bone poses are matched by `Bone::Index` alone, so their orders must
 * agree. Wave, Swell and Blink are the curves from which poses are composed.
 */
#include "content/people/skeleton.h"

#include <cmath>
#include <numbers>

namespace hamletry {
namespace {

constexpr float KeysPerSecond = 30;

std::array<BonePose, Bone::Count> BonePoses(const Pose& pose) {
    // Mirroring left and right keeps turns about x and reverses those about y and z: an arm
    // written with z 14 gets -14 on the left, so both point outwards.
    const Vec3 toLeftSide{1, -1, -1};
    std::array<BonePose, Bone::Count> bones;
    // The hips are the root, so their shift and stretch carry the whole figure.
    bones[Bone::Hips] = {pose.shift, Euler(pose.hips), pose.stretch};
    bones[Bone::LeftLeg].turn = Euler(pose.leftLeg * toLeftSide);
    bones[Bone::RightLeg].turn = Euler(pose.rightLeg);
    bones[Bone::Chest].turn = Euler(pose.chest);
    bones[Bone::LeftArm].turn = Euler(pose.leftArm * toLeftSide);
    bones[Bone::RightArm].turn = Euler(pose.rightArm);
    bones[Bone::Head].turn = Euler(pose.head);
    bones[Bone::Eyes].stretch.y = pose.eyesOpen;
    return bones;
}

}  // namespace

const std::array<Joint, Bone::Count>& Skeleton() {
    // Positions are relative to the parent. The chest sits right on the hips, so bowing it bends
    // the figure there; the neck stands at 0.31 + 0.42 = 0.73.
    static const std::array<Joint, Bone::Count> joints{{
        {"Hips", Bone::Count, {0, HipHeight, 0}},
        {"Left leg", Bone::Hips, {-0.095f, 0, 0}},
        {"Right leg", Bone::Hips, {0.095f, 0, 0}},
        {"Chest", Bone::Hips, {0, 0, 0}},
        {"Left arm", Bone::Chest, {-0.175f, 0.35f, 0}},
        {"Right arm", Bone::Chest, {0.175f, 0.35f, 0}},
        {"Head", Bone::Chest, {0, 0.42f, 0}},
        {"Eyes", Bone::Head, HeadCenter + Vec3(0, -0.025f, 0)},
    }};
    return joints;
}

Pose Pose::Blended(const Pose& other, float t) const {
    Pose mixed;
    // A new field of `Pose` has to be added here too, or blended poses would keep its default.
    for (Vec3 Pose::*part : {&Pose::shift, &Pose::stretch, &Pose::hips, &Pose::chest, &Pose::head, &Pose::leftArm,
                             &Pose::rightArm, &Pose::leftLeg, &Pose::rightLeg})
        mixed.*part = Lerp(this->*part, other.*part, t);
    mixed.eyesOpen = Lerp(eyesOpen, other.eyesOpen, t);
    return mixed;
}

AnimationClip Record(std::string name, float length, const Choreography& choreography) {
    AnimationClip clip{.name = std::move(name), .length = length};
    for (const Joint& joint : Skeleton()) clip.tracks.push_back({joint.name});
    // A clip of 6 seconds gets 180 steps and 181 keys, since both ends are recorded. The length
    // must be above 0, as the progress is divided by the steps.
    const float steps = std::ceil(length * KeysPerSecond);
    for (float step = 0; step <= steps; ++step) {
        const auto bones = BonePoses(choreography(step / steps));
        for (std::size_t bone = 0; bone < Bone::Count; ++bone) clip.tracks[bone].keys.push_back(bones[bone]);
    }
    return clip;
}

AnimationClipPtr RecordLoop(std::string name, float length, const Choreography& choreography) {
    // Nothing joins the ends here: the choreography must give the same pose at 0 and at 1.
    AnimationClip clip = Record(std::move(name), length, choreography);
    clip.loops = true;
    return std::make_shared<const AnimationClip>(std::move(clip));
}

float Wave(float progress, float cycles, float phase) {
    // The phase counts in cycles, so -0.1 lags by a tenth of a wave.
    return std::sin((progress * cycles + phase) * 2 * std::numbers::pi_v<float>);
}

float Swell(float progress, float from, float to) {
    // Each ramp takes 30% of the span. From 0.4 to 0.9 that is 0.15: up by 0.55, held until 0.75,
    // back at 0 by 0.9.
    const float ramp = (to - from) * 0.3f;
    return glm::smoothstep(from, from + ramp, progress) - glm::smoothstep(to - ramp, to, progress);
}

// A blink lasts 0.2 seconds whatever the clip's length, and leaves the eyes 0.15 open at its
// narrowest.
float Blink(float progress, float at, float length) { return 1 - 0.85f * Swell(progress, at, at + 0.2f / length); }

}  // namespace hamletry
