#pragma once

#include <functional>

#include "engine/core/math.h"

namespace hamletry {

/// Where a level path over the four side neighbours may go, on either grid. Both tests are false outside the grid.
struct PathRules {
    std::function<bool(Int3)> isEndPoint;
    std::function<bool(Int3)> isTraversable;
    int maxLength = 0;  ///< In steps.
};

}  // namespace hamletry
