#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/time/task.h"

namespace hamletry {

class Object;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    InBounce,
    OutBounce
};

/// The eased progress for `t` in [0, 1].
float Eased(Ease ease, float t);

struct TweenOptions {
    float duration = 0.5f;
    Ease ease = Ease::Linear;
    float delay = 0;
    std::function<void()> onComplete;
};

/// Changes a value over time, from what it is when the delay ends. Tweens never cancel each other (the newest writes
/// last), survive deactivation, and die silently with their target.
namespace Tween {

Task Scale(Object& target, Vec3 localScale, TweenOptions options);
Task Move(Object& target, Vec3 position, TweenOptions options);
Task MoveLocal(Object& target, Vec3 localPosition, TweenOptions options);
Task Rotate(Object& target, Quat rotation, TweenOptions options);
Task RotateLocal(Object& target, Quat localRotation, TweenOptions options);
/// Hands `apply` a number that runs from `from` to `to`.
Task Value(Object& target, float from, float to, std::function<void(float)> apply, TweenOptions options);

/// The frame loop's part.
void AdvanceAll();
void DropAll();

}  // namespace Tween
}  // namespace hamletry
