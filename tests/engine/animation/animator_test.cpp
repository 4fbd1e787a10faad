/*
 * Drives an Animator through a small set of clips and reads the result as the height of one bone.
 * Time passes through Wait, which advances the clips and raises events, while the bone moves only
 * once a pose is applied.
 */
#include "engine/animation/animator.h"

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/scene/object.h"
#include "support/scene_test.h"

namespace hamletry {
namespace {

using testing::ElementsAre;

/// Lifts the bone from one height to another in a second.
AnimationClipPtr Lift(std::string name, float from, float to, bool loops, std::vector<AnimationEvent> events = {}) {
    // Two keys in a clip of one second, so the shift at time t is from + (to - from) * t.
    const BoneTrack track{"Bone", {{.shift = {0, from, 0}}, {.shift = {0, to, 0}}}};
    return std::make_shared<const AnimationClip>(AnimationClip{std::move(name), 1, loops, {track}, std::move(events)});
}

struct Ear : Component, AnimationEventReceiver {
    std::vector<float> heard;

    void OnAnimationEvent(const AnimationEvent& event) override { heard.push_back(event.value); }
};

class Animation : public SceneTest {
protected:
    Animation() { animator.AddBone(bone); }

    // Applies the pose first, since waiting alone leaves the bone at its rest height of 10. Clip
    // shifts are added to that.
    float Height() {
        animator.ApplyPose();
        return bone.LocalPosition().y;
    }

    // Rest goes to Rise when the switch is on, Rise goes to Hover when its clip has ended whatever
    // the switch says, and Hover returns to Rest when the switch is off.
    const AnimatorController controller{
        .states = {{Lift("Rest", 0, 0, true), {{"Rise", {{"go", true}}}}},
                   {Lift("Rise", 2, 4, false, {{0, "Step", 1}}), {{"Hover", {}, true}}},
                   {Lift("Hover", 4, 5, true, {{0.5f, "Step", 2}}), {{"Rest", {{"go", false}}}}}},
        .fadeDuration = 0.2f};
    Object& figure = Object::Create("Figure");
    Object& bone = figure.AddChild("Bone", {0, 10, 0});
    Animator& animator = figure.Add<Animator>(std::make_shared<const AnimatorController>(controller));
};

TEST_F(Animation, FollowsItsSwitchesAndFadesFromClipToClip) {
    Wait(1);
    EXPECT_EQ(Height(), 10);
    animator.SetBool("go", true);
    Wait(0.1f);
    // After 0.1 of the 0.2 seconds both clips weigh half. Rise stands at 2 + 0.1 * 2 = 2.2 and
    // Rest at 0.
    EXPECT_NEAR(Height(), 10 + 2.2f / 2, 0.01f) << "halfway through the fade";

    animator.SetBool("go", false);
    Wait(0.4f);
    // Rise is now 0.5 seconds in, at a shift of 3, though the switch is already off.
    EXPECT_NEAR(Height(), 13, 0.01f) << "the clip is played to its end";
    Wait(1);
    EXPECT_EQ(animator.PlayingClip().name, "Rest");
}

TEST_F(Animation, RaisesEachEventOnceALapEvenWhenNobodyLooks) {
    const Ear& ear = figure.Add<Ear>();
    animator.SetBool("go", true);
    Wait(3.9f);
    // Rise raises 1 at its start and ends after a second. Hover then raises 2 half a second into
    // each lap, at about 1.5, 2.5 and 3.5 seconds.
    EXPECT_THAT(ear.heard, ElementsAre(1, 2, 2, 2));
    EXPECT_EQ(bone.LocalPosition().y, 10);
}

TEST_F(Animation, PlaysAnOverrideInPlaceOfTheClipOfThatName) {
    animator.Overrides().Set("Rise", Lift("Sink", 0, -2, false));
    // No state plays a clip of this name, so the override is not kept.
    animator.Overrides().Set("Unknown", Lift("Stray", 0, 9, false));
    EXPECT_EQ(animator.Overrides().Get("Unknown"), nullptr);
    animator.SetBool("go", true);
    Wait(0.5f);
    // Sink is halfway from 0 to -2, and the fade is over.
    EXPECT_NEAR(Height(), 9, 0.01f);
    Wait(1);
    EXPECT_EQ(animator.PlayingClip().name, "Hover");
}

TEST_F(Animation, PosesTheBonesOfASkinnedMeshWhenItIsDrawn) {
    auto& renderer = figure.Add<SkinnedMeshRenderer>();
    renderer.mesh = std::make_shared<const SkinnedMesh>(SkinnedMesh{"Figure", {{1, std::make_shared<const Mesh>()}}});
    renderer.bones = {figure, bone};
    renderer.animator = animator;
    animator.SetBool("go", true);
    Wait(0.5f);
    // Pose has to apply the animator by itself, as nothing else here does: 10 at rest plus 3 from
    // Rise.
    EXPECT_NEAR(renderer.Pose().at(0).localToWorld[3].y, 13, 0.01f);
}

}  // namespace
}  // namespace hamletry
