#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/time/time.h"

namespace hamletry {

/// Spreads a sudden heap of work, such as lighting every window of a city, over the pictures of a fifth of a second.
class Instalments {
public:
    /// Up to `trifle` is always done at once.
    explicit Instalments(std::size_t trifle) : trifle(trifle) {}

    /// How much of what is waiting to do for this picture. Ask once for each.
    std::size_t Due(std::size_t waiting) {
        const double now = Time::Now(), before = std::exchange(lastPicture, now);
        if (settled) deadline = before + Period;
        // Game time starts again with each scene.
        const double share = now < before || now >= deadline ? 1 : (now - before) / (deadline - before);
        const std::size_t due =
            std::min(std::max(static_cast<std::size_t>(std::ceil(waiting * share)), trifle), waiting);
        settled = due == waiting;
        return due;
    }

private:
    static constexpr double Period = 0.2;

    std::size_t trifle;
    double lastPicture = 0, deadline = 0;
    bool settled = true;
};

}  // namespace hamletry
