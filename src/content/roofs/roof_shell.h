#pragma once

#include <array>

#include "content/roofs/roof_style.h"

namespace hamletry {

/// What a square of roof does at one of its sides.
enum class RoofEdge {
    Eave,    ///< Slopes down and overhangs.
    Gable,   ///< Runs out level and is walled up.
    Joined,  ///< Runs out level into the next square.
    Leaning  ///< Rises against a wall.
};

/// A square of roof. Its height depends only on the distance from the eaves, so squares of one style always meet.
struct RoofPlan {
    std::array<RoofEdge, 4> edges;  ///< Forward, right, back, left.
    /// For the corner clockwise of each edge: it lies at the top of a lean-to instead of down at the eaves.
    std::array<bool, 4> raised{};
    float halfWidth = 1.5f;
};

/// Tiles, ridges, eaves and gables, standing on the origin.
Model RoofShell(const RoofPlan& plan, const RoofStyle& style);

}  // namespace hamletry
