#pragma once

#include <array>

#include "content/kit/model.h"

namespace hamletry {

/// How one voxel of pond or river meets its neighbours.
struct Waterway {
    /// What lies across a side: nothing wet, a river's narrow bed, or the whole breadth of a pond.
    enum class Side { Bank, Channel, Open };

    bool isPond = false;
    std::array<Side, 4> sides{};    ///< Forward, right, back, left.
    std::array<bool, 4> flooded{};  ///< The corner after each side, where four pond voxels meet.

    auto operator<=>(const Waterway&) const = default;
};

/// Ponds and rivers lie on top of the ground, between raised banks. The origin is the middle of the voxel's floor.
namespace WaterModels {

constexpr float WaterLevel = 0.1f;

/// The bed and the banks, with their stones and reeds.
Model Banks(const Waterway& waterway, int seed);
Model Surface(const Waterway& waterway);
/// What floats in the middle of a pond voxel.
Model Lilies(int seed);

}  // namespace WaterModels
}  // namespace hamletry
