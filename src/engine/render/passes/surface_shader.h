#pragma once

#include <string>

#include "engine/core/math.h"

namespace hamletry {

/// What the surface shader is told once for each view, laid out as its uniform block.
struct ViewUniforms {
    Mat4 worldToClip, worldToShadow;
    Vec4 eyeAndTime;
    Vec4 toSunAndShadowTexel;
    Vec4 sunAndCreases;  ///< The sun's light; 1 when creases and shores are drawn.
    Vec4 fillAbove;      ///< And the sky's pallor.
    Vec4 fillBelow;
    Vec4 skyAndCoverage;  ///< The sky's colour; 1 when solid pixels get an alpha of 1 in place of their halo or blur.
    Vec4 fieldOrigin, fieldScale;
    Vec4 waterMin, waterMax, deepWater;
    Vec4 viewport;  ///< Its corner, and one over its size.
};

/// A software renderer runs both sides of every branch, so each mix of features is a program of its own.
namespace SurfaceFeature {
enum : unsigned {
    Textured = 1 << 0,
    Patterned = 1 << 1,
    Shadowed = 1 << 2,
    InField = 1 << 3,  ///< Reads the light field.
    Blended = 1 << 4,
    Water = 1 << 5,
    Mirroring = 1 << 6,
    Glass = 1 << 7,
    Highlight = 1 << 8,
    Scenery = 1 << 9,
};
}

/// The texture units that the surface shader reads.
namespace SurfaceUnit {
enum : int { Paint, Shadows, Field, Mirror };
}

std::string SurfaceShaderSource(unsigned features);

}  // namespace hamletry
