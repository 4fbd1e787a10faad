#pragma once

#include "engine/core/math.h"

namespace hamletry {

/// The picture that the player sees. Positions on it are pixels from its lower left corner.
struct Screen {
    /// In pixels. The window keeps it current; without one it is whatever was last set.
    static inline Int2 size{1280, 720};

    static Rect Area() { return {Vec2(0), Vec2(size)}; }
};

}  // namespace hamletry
