#pragma once

#include "engine/core/math.h"

namespace hamletry {

/// What lies behind everything, and the light that comes from there.
struct Sky {
    Color zenith = Color::Hex(0x8FB8DE), horizon = Color::Hex(0xF3E4CC), nadir = Color::Hex(0xB9A58C);
    Color fillFromAbove = Color::Hex(0xA4B4D0), fillFromBelow = Color::Hex(0x948474);
    Color sunTint;  ///< Multiplies the directional light's colour.

    bool operator==(const Sky&) const = default;
};

struct SceneLighting {
    /// Whoever builds a scene sets it.
    static inline Sky sky;
};

}  // namespace hamletry
