#pragma once

#include "content/kit/shapes.h"

namespace hamletry {

/// How a family of pitched roofs is shaped and painted.
struct RoofStyle {
    /// The height of the tiles against the distance in from the wall; the first point is the tip of the eaves.
    Outline pitch;
    Paint tiles, ridge;
    Paint trim;   ///< Eaves boards, and the framing of gables.
    Paint walls;  ///< Gables and dormers.
    Paint chimney;
    bool hipped = false;  ///< A ridge ends in a slope instead of a gable.

    float Overhang() const { return -pitch.front().x; }
    float HeightAt(float depth) const;
};

}  // namespace hamletry
