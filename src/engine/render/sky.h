#pragma once

#include "engine/render/image.h"

namespace hamletry {

/// What lies behind everything, and the light that comes from there.
struct Sky {
    Color color = Color::Hex(0xCFE2EC);  ///< What water and glass mirror, and the background without a panorama.
    /// Optional. Its u runs once around, from forward through right, and its v from straight down to straight up.
    ImagePtr panorama;
    Color fillFromAbove = Color::Hex(0xB4C0DA), fillFromBelow = Color::Hex(0xA39284);
    float pallor = 0;  ///< How far surfaces lose their own colours in this light, from 0 to 1.
    Color sunTint;     ///< Multiplies the directional light's colour.

    bool operator==(const Sky&) const = default;
};

/// What the renderer needs to know of a scene beyond its objects. Whoever builds a scene sets it.
struct SceneLighting {
    static inline Sky sky;
    /// The one body of water whose top mirrors the scene, and in which things fade into `deepWater`. May be empty.
    static inline Bounds water;
    static inline Color deepWater;
};

}  // namespace hamletry
