/*
 * Describes how townsfolk move, as functions from a time to a pose, and records them as the clips
 * of one animator controller. The controller starts people with `Appear`, leads to `Stand`, and
 * from there to walking, climbing or using a prop, according to switches set elsewhere.
 */
#include "content/people/gaits.h"

#include <cmath>

#include "characters/people/character_animator.h"
#include "characters/props/prop_component.h"
#include "content/people/skeleton.h"
#include "engine/time/tween.h"

namespace hamletry {
namespace {

constexpr float StandingLength = 11;

Pose Appearing(float t) {
    const float flourish = Swell(t, 0.1f, 1);
    const Vec3 arm{0, 0, 14 + 95 * flourish};
    const float size = Eased(Ease::OutBack, std::min(t * 1.8f, 1.f));
    // Scaling happens round the hips, so they are lowered to keep the feet on the ground: at size
    // 0.5 they sink by half of `HipHeight`. The growth ends at t = 0.56, and the half wave adds a
    // hop.
    return {.shift = {0, HipHeight * (size - 1) + 0.18f * Wave(t, 0.5f), 0},
            .stretch = Vec3(size),
            .leftArm = arm,
            .rightArm = arm};
}

/// Breathes, looks left and right, and now and then waves to somebody.
Pose Standing(float t) {
    const float breath = Wave(t, 4), wave = Swell(t, 0.72f, 0.88f);
    // The two looks and the greeting occupy separate spans of the loop, so they never add up to a
    // twisted neck.
    const float look = Swell(t, 0.08f, 0.26f) - Swell(t, 0.28f, 0.48f);
    return {.chest = {1.5f * breath, 10 * look, 4 * wave},
            .head = {-7 - 1.5f * breath, 32 * look, 9 * wave + 7 * Swell(t, 0.52f, 0.68f)},
            .leftArm = {0, 0, 17 + 2 * breath},
            .rightArm = {-20 * wave, 0, 17 + 2 * breath + wave * (95 + 18 * Wave(t, 26))},
            .eyesOpen = Blink(t, 0.05f, StandingLength) * Blink(t, 0.27f, StandingLength) *
                        Blink(t, 0.6f, StandingLength) * Blink(t, 0.93f, StandingLength)};
}

Pose Walking(float t) {
    // `passing` is a quarter of a cycle off `swing`. Its absolute value lifts the body twice per
    // cycle, once for each step, and each arm swings against the leg on its side.
    const float swing = Wave(t), passing = Wave(t, 1, 0.25f);
    return {.shift = {0, 0.06f * std::abs(passing) - 0.035f, 0},
            .hips = {0, 6 * swing, 3 * passing},
            .chest = {4, -12 * swing, 0},
            .head = {-9, 6 * swing, -5 * passing},
            .leftArm = {42 * swing, 0, 22},
            .rightArm = {-42 * swing, 0, 22},
            .leftLeg = {-40 * swing, 0, 0},
            .rightLeg = {40 * swing, 0, 0}};
}

Pose Climbing(float t) {
    const float reach = Wave(t);
    return {.shift = {0.02f * reach, 0, -0.01f},
            .chest = {2, 0, 5 * reach},
            .head = {-22, 0, -4 * reach},
            .leftArm = {-108 + 28 * reach, 10, 0},
            .rightArm = {-108 - 28 * reach, 10, 0},
            .leftLeg = {-48 - 28 * reach, 0, 0},
            .rightLeg = {-48 + 28 * reach, 0, 0}};
}

// The clip has a name and no recorded motion; it gives an interaction state its name.
AnimationClipPtr Placeholder(const char* name) { return std::make_shared<const AnimationClip>(AnimationClip{name}); }

AnimatorController MakeController() {
    using namespace InteractionAnimation;
    using Transition = AnimatorController::Transition;
    const char *walking = CharacterAnimator::WalkingSwitch, *climbing = CharacterAnimator::ClimbingSwitch;

    // Standing needs both switches off, so someone who goes from walking to climbing need not pass
    // through it.
    const Transition stand{"Stand", {{walking, false}, {climbing, false}}};
    const Transition walk{"Walk", {{walking, true}}}, climb{"Climb", {{climbing, true}}};
    // `begin` is offered from `Stand` and from the exit state, not from `Walk` or `Climb`, so
    // people stop before they use a prop.
    const Transition begin{EnterClip, {{InteractingSwitch, true}}}, end{ExitClip, {{InteractingSwitch, false}}};
    return {{
        {std::make_shared<const AnimationClip>(Record("Appear", 0.6f, Appearing)), {{"Stand", {}, true}}},
        {RecordLoop("Stand", StandingLength, Standing), {begin, walk, climb}},
        {RecordLoop("Walk", StrideDuration * 0.85f, Walking), {begin, stand, climb}},
        {RecordLoop("Climb", StrideDuration, Climbing), {stand, walk}},
        {Placeholder(EnterClip), {end, {IdleClip, {}, true}}},
        {Placeholder(IdleClip), {end}},
        {Placeholder(ExitClip), {{"Stand", {{EndedSwitch, true}}, true}, begin}},
    }};
}

}  // namespace

const AnimatorControllerPtr& TownsfolkController() {
    // Made on the first call and shared by all callers, hence const.
    static const auto controller = std::make_shared<const AnimatorController>(MakeController());
    return controller;
}

}  // namespace hamletry
