/*
 * Writes the clips of the pastimes as functions of a progress from 0 to 1, which are then sampled
 * into keys. For each pastime, Clips records a change from the default pose into the first pose of
 * the loop, the loop itself, and the change back. The loops close without a jump because waves run
 * through whole cycles and swells are 0 at both ends; a new pose function has to keep to that.
 */
#include "content/people/pastimes.h"

#include <array>
#include <cmath>

#include "characters/people/character_animation_event_listener.h"
#include "content/people/skeleton.h"

namespace hamletry {
namespace {

using Listener = CharacterAnimationEventListener;

constexpr float LoopLength = 6, ChangeLength = 0.5f;

Pose Sitting(float t) {
    // The legs swing against each other, and only from 5% to 70% of the loop, which is from 0.3 to
    // 4.2 seconds.
    const float kick = 20 * Wave(t, 6) * Swell(t, 0.05f, 0.7f);
    // The shift has no height: the rise onto the seat is told to the body by the event in the
    // enter clip.
    return {.shift = {0, 0, -StepFromSeat},
            .chest = {-4, 0, 3 * Wave(t, 3)},
            .head = {-3, 28 * Wave(t) * Swell(t, 0.1f, 0.95f), 6 * Wave(t, 3, -0.1f)},
            .leftArm = {-12, 0, 24},
            .rightArm = {-12, 0, 24},
            .leftLeg = {-72 + kick, 6, 0},
            .rightLeg = {-72 - kick, 6, 0},
            .eyesOpen = Blink(t, 0.3f, LoopLength) * Blink(t, 0.8f, LoopLength)};
}

Pose Leaning(float t) {
    // At full doze the head is back in the middle, the foot has stopped moving and the eyes are
    // 0.15 open.
    const float doze = Swell(t, 0.4f, 0.9f);
    return {.shift = {0, -0.01f, 0.06f},
            .hips = {-7, 0, 0},
            .head = {8 + 12 * doze, 14 * (1 - doze), 8 * doze},
            .leftArm = {-62, -58, 0},
            .rightArm = {-74, -62, 0},
            .leftLeg = {-6, 0, 0},
            .rightLeg = {-24 - 6 * Wave(t, 9) * (1 - doze), 0, -20},
            .eyesOpen = 1 - 0.85f * doze};
}

Pose Admiring(float t) {
    const float rock = Wave(t, 3), cheer = Swell(t, 0.6f, 0.9f);
    // Without cheer the arms are held back; at full cheer they are in front and clap 18 times in 6
    // seconds, three times a second. One value serves both arms, since BonePoses mirrors the left
    // one.
    const Vec3 arm = Lerp(Vec3(38, 0, 4), Vec3(-85, -16 + 16 * Wave(t, 18), 0), cheer);
    // `1 + rock` lies between 0 and 2, so the swaying does not take the body below its standing
    // height.
    return {.shift = {0, 0.015f * (1 + rock) + 0.04f * cheer * std::abs(Wave(t, 9)), 0},
            .chest = {-5 + 2 * rock, 0, 0},
            .head = {-17, 12 * Wave(t), 9 * Wave(t, 2)},
            .leftArm = arm,
            .rightArm = arm,
            .eyesOpen = Blink(t, 0.25f, LoopLength) * (1 - 0.75f * cheer)};
}

Pose Peering(float t) {
    // The raised leg is multiplied by this, so both feet are down at the ends of the loop, where
    // the other clips join.
    const float tiptoe = Swell(t, 0.25f, 0.8f);
    return {.shift = {0, 0.04f * tiptoe, 0.02f},
            .chest = {17 + 8 * tiptoe, 0, 0},
            .head = {14, 18 * Wave(t, 2), 7 * Wave(t)},
            .leftArm = {-92 - 8 * tiptoe, 12, 0},
            .rightArm = {-92 - 8 * tiptoe, 12, 0},
            .rightLeg = {(42 + 10 * Wave(t, 6)) * tiptoe, 0, 0},
            .eyesOpen = Blink(t, 0.85f, LoopLength)};
}

Pose Rummaging(float t) {
    // Digging fades out as wiping sets in. At full wipe the left arm is at -18, almost hanging,
    // and the right one at -133, up at the head.
    const float wipe = Swell(t, 0.7f, 0.98f), dig = Wave(t, 9) * (1 - wipe);
    return {.chest = {16 * (1 - wipe), 6 * dig, 0},
            .head = {12 - 20 * wipe, -5 * dig, 0},
            .leftArm = {-88 + 20 * dig + 70 * wipe, -6, 10 * wipe},
            .rightArm = {-88 - 20 * dig - 45 * wipe, -6 + 14 * wipe * Wave(t, 8), 0},
            .eyesOpen = 1 - 0.8f * wipe};
}

Pose Chatting(float t) {
    // Telling is over at 0.5 and laughing starts at 0.68, so the two do not mix.
    const float telling = Swell(t, 0.02f, 0.5f), laughing = Swell(t, 0.68f, 0.98f);
    return {.shift = {0, 0.025f * laughing * std::abs(Wave(t, 14)), 0},
            .chest = {3 * telling - 8 * laughing, 7 * telling * Wave(t, 3), 0},
            .head = {5 * Wave(t, 10) - 10 * laughing, 0, 8 * Wave(t, 2)},
            .leftArm = {-45 * telling * (1 + 0.4f * Wave(t, 5)), 20, 16},
            .rightArm = {-75 * telling * (1 + 0.3f * Wave(t, 8)), 25, 16},
            .eyesOpen = 1 - 0.8f * laughing};
}

/// Into or out of a pose. In the course of a hop the body is told its new height, `lift`.
AnimationClipPtr Change(const std::string& name, const Pose& from, const Pose& to, float hop, float lift) {
    AnimationClip clip = Record(name, ChangeLength, [&](float t) {
        Pose pose = from.Blended(to, glm::smoothstep(0.f, 1.f, t));
        // Half a sine wave: no hop at either end, the full hop in the middle.
        pose.shift.y += hop * Wave(t, 0.5f);
        return pose;
    });
    // An exit has a `lift` of 0 but keeps its hop, so it sends the event too and takes the height
    // back. That happens after 0.3 seconds, against 0.1 on the way up.
    if (hop > 0) clip.events.push_back({ChangeLength * (lift > 0 ? 0.2f : 0.6f), Listener::EnableOverrideEvent, lift});
    return std::make_shared<const AnimationClip>(std::move(clip));
}

/// `lift` is how far the body rises above the floor.
PastimeClips Clips(const std::string& name, const Choreography& choreography, float lift = 0) {
    const float hop = lift > 0 ? 0.16f : 0;
    return {Change("Begin " + name, {}, choreography(0), hop, lift), RecordLoop(name, LoopLength, choreography),
            Change("End " + name, choreography(0), {}, hop, 0)};
}

}  // namespace

const PastimeClips& ClipsOf(Pastime pastime) {
    constexpr float ThighRadius = 0.07f;
    // The order must be that of `Pastime`, whose value is the index. Sitting is lifted by 0.38 +
    // 0.07 - 0.31 = 0.14, which puts the hips one thigh's radius above the seat.
    static const std::array all{
        Clips("sitting", Sitting, SeatHeight + ThighRadius - HipHeight),
        Clips("leaning", Leaning),
        Clips("admiring", Admiring),
        Clips("peering", Peering),
        Clips("rummaging", Rummaging),
        Clips("chatting", Chatting),
    };
    return all.at(static_cast<std::size_t>(pastime));
}

}  // namespace hamletry
