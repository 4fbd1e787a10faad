#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip_overrides.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/roster.h"

namespace hamletry {

/// Plays a controller's clips on a skeleton. Time, states and events advance every frame; the bones move only when
/// somebody asks for the pose, so that a figure that is not drawn costs next to nothing.
class Animator : public Rostered<Animator> {
public:
    explicit Animator(AnimatorControllerPtr controller);

    /// Lets the clips move an object by its name. Where it stands now is its rest pose.
    void AddBone(Object& bone);

    /// A switch that was never set is off.
    bool GetBool(std::string_view switchName) const;
    void SetBool(std::string_view switchName, bool value);

    /// One pair for each clip of the controller; at first each stands for itself. A change shows when a state is next
    /// entered.
    AnimationClipOverrides& Overrides() { return overrides; }
    const AnimationClip& PlayingClip() const { return *playing.clip; }

    /// Moves the bones to where the clips have them now.
    void ApplyPose();

    /// The frame loop's part.
    static void AdvanceAll();

private:
    struct Playback {
        AnimationClipPtr clip;
        float time = 0;
    };
    struct Bone {
        Ref<Object> object;
        BonePose rest;
    };

    void Advance(float seconds);
    void RaiseEvents(float from, float to) const;
    bool Applies(const AnimatorController::Transition& transition) const;
    void Enter(const std::string& clipName);
    BonePose PoseOf(const std::string& bone) const;

    AnimatorControllerPtr controller;
    const AnimatorController::State* state;
    Playback playing, fading;
    AnimationClipOverrides overrides;
    std::vector<std::string> switchesOn;
    std::vector<Bone> bones;
    bool posed = false;
};

}  // namespace hamletry
