#pragma once

#include <functional>

#include "engine/render/image.h"

namespace hamletry {

/// A number in [-1, 1) for each point of a lattice.
float LatticeHash(int x, int y, int seed);
/// Soft blotches in [-1, 1], `count` of them across the unit square, after which they repeat.
float SeamlessNoise(Vec2 at, Int2 count, int seed);

/// A picture that gives each point of the unit square a colour. It is painted only when it is first drawn.
ImagePtr PaintImage(Int2 size, std::function<Color(Vec2)> colorAt);

}  // namespace hamletry
