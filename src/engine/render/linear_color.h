#pragma once

#include "engine/core/math.h"

namespace hamletry {

inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

/// A colour as an amount of light, which can be added to others. The shaders take the square root again.
inline Vec3 Linear(Color color) { return Rgb(color) * Rgb(color); }

}  // namespace hamletry
