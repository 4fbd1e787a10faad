/*
 * Runs a state machine over clips and poses the bones from it on demand. Each frame `AdvanceAll`
 * lets an animator take at most one transition, move its clock and raise the events it passed,
 * which also marks the pose as stale. `ApplyPose` then samples the playing clip, blended with the
 * previous one during a fade.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace hamletry {

// `state` points into the controller's own list, which the shared pointer keeps alive. A
// controller without states throws here.
Animator::Animator(AnimatorControllerPtr shared)
    : controller(std::move(shared)),
      state(&controller->states.at(0)),
      playing{state->clip},
      overrides(controller->states.size()) {
    for (const auto& each : controller->states) overrides.Add(each.clip, each.clip);
}

void Animator::AddBone(Object& bone) {
    bones.push_back({bone, {bone.LocalPosition(), bone.LocalRotation(), bone.LocalScale()}});
}

bool Animator::GetBool(std::string_view switchName) const {
    return std::ranges::find(switchesOn, switchName) != switchesOn.end();
}

void Animator::SetBool(std::string_view switchName, bool value) {
    if (!value)
        std::erase(switchesOn, switchName);
    else if (!GetBool(switchName))
        switchesOn.emplace_back(switchName);
}

void Animator::ApplyPose() {
    // Further requests before the next `Advance` return at once.
    if (std::exchange(posed, true)) return;
    for (const auto& [object, rest] : bones) {
        if (!object) continue;
        const BonePose pose = PoseOf(object->name);
        // Clip poses are offsets from rest, so a bone without a track gets the neutral pose and
        // returns to its rest pose.
        object->SetLocalPosition(rest.shift + pose.shift)
            .SetLocalRotation(pose.turn * rest.turn)
            .SetLocalScale(rest.stretch * pose.stretch);
    }
}

BonePose Animator::PoseOf(const std::string& bone) const {
    const BonePose pose = playing.clip->Sample(bone, playing.time);
    if (!fading.clip || playing.time >= controller->fadeDuration) return pose;
    // `playing.time` counts from the transition, so adding it lets the old clip run on from where
    // it was left. With a fade of 0.15 s, 0.05 s in, the new clip weighs one third.
    return fading.clip->Sample(bone, fading.time + playing.time).Blended(pose, playing.time / controller->fadeDuration);
}

void Animator::AdvanceAll() {
    // An event may switch animators on and off.
    for (Animator* animator : std::vector(Live()))
        if (animator->IsLive()) Guarded([&] { animator->Advance(Time::Delta()); });
}

void Animator::Advance(float seconds) {
    // Transitions come before the clock moves, so an event at time 0 of the new clip still falls
    // within this frame.
    const auto next = std::ranges::find_if(state->transitions, [this](const auto& each) { return Applies(each); });
    if (next != state->transitions.end()) Enter(next->to);
    posed = false;
    const float before = std::exchange(playing.time, playing.time + seconds);
    RaiseEvents(before, playing.time);
}

bool Animator::Applies(const AnimatorController::Transition& transition) const {
    // The clock is not wrapped for looping clips, so this stays true after the first lap.
    if (transition.waitsForClipEnd && playing.time < playing.clip->length) return false;
    return std::ranges::all_of(transition.when, [this](auto& each) { return GetBool(each.switchName) == each.value; });
}

void Animator::Enter(const std::string& clipName) {
    const auto found =
        std::ranges::find_if(controller->states, [&](auto& each) { return each.clip->name == clipName; });
    if (found == controller->states.end()) throw std::invalid_argument("No animation state named " + clipName);
    state = &*found;
    const AnimationClipPtr replacement = overrides.Get(clipName);
    // Whatever was still fading is dropped; only the clip that was playing fades out.
    fading = std::exchange(playing, {replacement ? replacement : state->clip});
}

void Animator::RaiseEvents(float from, float to) const {
    const AnimationClip& clip = *playing.clip;
    for (const AnimationEvent& event : clip.events) {
        // Finds the first lap in which the event is not before `from`. For a clip of 2 s and an
        // event at 0.5, going from 2.4 to 2.6 gives one lap and a due time of 2.5.
        const float lapsBefore = clip.loops ? std::ceil((from - event.time) / clip.length) : 0;
        const float due = event.time + lapsBefore * clip.length;
        // The end is excluded because the next frame starts there; otherwise an event on the
        // boundary would be raised twice.
        if (due < from || due >= to) continue;
        if (auto* receiver = Owner().Get<AnimationEventReceiver>()) receiver->OnAnimationEvent(event);
    }
}

}  // namespace hamletry
