#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace hamletry {

/// The brushwork painted over a face. It is laid on by the face's place in the world, so it runs on across pieces.
enum class Brush : std::uint8_t {
    Plain,
    Plaster,
    Brick,
    Courses,  ///< Big quay stones, six courses to a storey.
    Ashlar,   ///< Smooth, finely jointed stone.
    Rock,     ///< Mottled stone without joints.
    Planks,   ///< Level boards on a wall; on a floor they run along x.
    Boards,   ///< Upright boards on a wall; on a floor they run along z.
    Grain,    ///< Wood without joints.
    RoofTiles,
    Slates,
    Copper,
    Turf,
    Dirt,
    Cobbles,
    Flagstones,
    Foliage,
    Kerb,  ///< A joint across every slot, for copings and kerbs along a voxel's edge.
    Count
};

/// What a face looks like. A bare colour is a paint too.
struct Paint {
    Color color;
    Brush brush = Brush::Plain;
    float glow = 0;  ///< 1 for what lights up at night.

    constexpr Paint(Color color = {}, Brush brush = Brush::Plain, float glow = 0)
        : color(color), brush(brush), glow(glow) {}
    /// Darker below 1, lighter above.
    constexpr Paint Shaded(float factor) const { return {color.Shaded(factor), brush, glow}; }
    constexpr Paint With(Brush other) const { return {color, other, glow}; }
    constexpr Paint With(Color other) const { return {other, brush, glow}; }
};

}  // namespace hamletry
