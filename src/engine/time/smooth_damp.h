#pragma once

#include <cmath>

#include "engine/time/time.h"

namespace hamletry {

/// One frame of a critically damped spring that pulls a number or a vector to `target` in about `smoothTime` seconds.
/// The caller keeps `velocity` from frame to frame.
template <class T>
T SmoothDamp(T current, T target, T& velocity, float smoothTime) {
    const float stiffness = 2 / smoothTime, decay = std::exp(-stiffness * Time::Delta());
    const T offset = current - target, push = (velocity + offset * stiffness) * Time::Delta();
    velocity = (velocity - push * stiffness) * decay;
    return target + (offset + push) * decay;
}

}  // namespace hamletry
