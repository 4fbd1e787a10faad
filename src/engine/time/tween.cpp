/*
 * Changes values over time through one list of running tweens. The public functions add an entry,
 * either bound to an object's getter and setter or feeding a callback, and AdvanceAll steps each
 * entry once per call. A step adds the frame's time, waits out the delay, fetches the writer,
 * writes the eased value and, at the end, reports completion. The returned Task shares the entry's
 * `pending` flag, and the list drops entries whose flag is cleared or whose target is gone.
 */
#include "engine/time/tween.h"

#include <cmath>
#include <list>
#include <numbers>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace hamletry {
namespace {

using Writer = std::function<void(float progress)>;

struct Running {
    Ref<Object> target;
    // Called once, in the first step after the delay; until then `write` is empty. A delayed tween
    // therefore starts from the value its target has by then.
    std::function<Writer()> begin;  ///< Reads the starting value.
    TweenOptions options;
    Writer write;
    double elapsed = 0;
    bool pending = true;
};

std::list<std::shared_ptr<Running>> tweens;

// Four parabolas that each reach 1 where the next begins. The factor is 2.75 squared, so the first
// hits 1 at t = 1 / 2.75; the second dips to 0.75 and is back at 0.25 + 0.75 = 1 at t = 2 / 2.75.
float OutBounce(float t) {
    const auto hop = [t](float middle, float height) { return 7.5625f * std::pow(t - middle / 2.75f, 2.f) + height; };
    if (t < 1 / 2.75f) return hop(0, 0);
    if (t < 2 / 2.75f) return hop(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return hop(2.25f, 0.9375f);
    return hop(2.625f, 0.984375f);
}

// Goes below 0 before it rises to 1: at t = 0.5 it is 0.25 * (1.35079 - 1.70158), about -0.088.
float InBack(float t) { return t * t * (2.70158f * t - 1.70158f); }

Task Begin(Object& target, std::function<Writer()> begin, TweenOptions options) {
    const auto& tween = tweens.emplace_back(std::make_shared<Running>(target, std::move(begin), std::move(options)));
    return Task(std::shared_ptr<bool>(tween, &tween->pending));
}

Vec3 Blend(Vec3 from, Vec3 to, float t) { return glm::mix(from, to, t); }
// Normalized so that rounding cannot leave a rotation that is not of unit length.
Quat Blend(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

template <class T>
Task Property(Object& target, T (Object::*get)() const, Object& (Object::*set)(T), T to, TweenOptions options) {
    const auto begin = [&target, get, set, to]() -> Writer {
        // The start value is read when this writer is made. At t = 1 the target value itself is
        // written, free of rounding from the blend. The captured reference relies on AdvanceAll
        // checking the target before each step.
        return [&target, set, to, from = (target.*get)()](float t) { (target.*set)(t == 1 ? to : Blend(from, to, t)); };
    };
    return Begin(target, begin, std::move(options));
}

void Advance(Running& tween) {
    tween.elapsed += Time::Delta();
    const double played = tween.elapsed - tween.options.delay;
    if (played < 0) return;
    if (!tween.write) tween.write = tween.begin();
    // The margin absorbs rounding in the summed frame times, which might otherwise cost an extra
    // frame. It also makes a duration of 0 finish at once, before the division below.
    const bool finished = played >= tween.options.duration - 1e-5;
    // Cleared before the writer and the completion run, so in both the task of a finished tween no
    // longer reads as pending.
    tween.pending = !finished;
    tween.write(finished ? 1 : Eased(tween.options.ease, static_cast<float>(played / tween.options.duration)));
    if (finished && tween.options.onComplete) tween.options.onComplete();
}

}  // namespace

float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        // Two halves that meet at 0.5: t = 0.25 gives 2 * 0.0625 = 0.125, and t = 0.75 gives 1 -
        // 0.125 = 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        case Ease::InBack: return InBack(t);
        // The In curve turned around, as for the bounce: it overshoots, with about 1.088 at t =
        // 0.5, and settles at 1.
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

Task Tween::Scale(Object& target, Vec3 localScale, TweenOptions options) {
    return Property(target, &Object::LocalScale, &Object::SetLocalScale, localScale, std::move(options));
}

Task Tween::Move(Object& target, Vec3 position, TweenOptions options) {
    return Property(target, &Object::Position, &Object::SetPosition, position, std::move(options));
}

Task Tween::MoveLocal(Object& target, Vec3 localPosition, TweenOptions options) {
    return Property(target, &Object::LocalPosition, &Object::SetLocalPosition, localPosition, std::move(options));
}

Task Tween::Rotate(Object& target, Quat rotation, TweenOptions options) {
    return Property(target, &Object::Rotation, &Object::SetRotation, rotation, std::move(options));
}

Task Tween::RotateLocal(Object& target, Quat localRotation, TweenOptions options) {
    return Property(target, &Object::LocalRotation, &Object::SetLocalRotation, localRotation, std::move(options));
}

Task Tween::Value(Object& target, float from, float to, std::function<void(float)> apply, TweenOptions options) {
    // An ease that leaves [0, 1] takes the number out of its range too: from 0 to 10, InBack hands
    // over about -0.88 halfway.
    const Writer write = [from, to, apply = std::move(apply)](float t) { apply(std::lerp(from, to, t)); };
    // There is no starting value to read, so `begin` just hands out the finished writer.
    return Begin(
        target, [write] { return write; }, std::move(options));
}

void Tween::AdvanceAll() {
    // Tweens that a completion starts join the end of the list and wait for the next frame.
    auto entry = tweens.begin();
    // The count is taken before the first step, which keeps new entries out of this round. A
    // std::list keeps `entry` valid while others are appended.
    for (std::size_t left = tweens.size(); left > 0; --left) {
        Running& tween = **entry;
        if (tween.pending && tween.target) Guarded([&] { Advance(tween); });
        // Asked again after the step, which may have finished or cancelled the tween or destroyed
        // its target.
        entry = tween.pending && tween.target ? std::next(entry) : tweens.erase(entry);
    }
}

void Tween::DropAll() { tweens.clear(); }

}  // namespace hamletry
