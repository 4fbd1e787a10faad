#pragma once

#include <array>

#include "content/kit/model.h"

/// One slot of road, lying on the ground with its middle at the origin. A seed tells one look from the next.
namespace hamletry::RoadModels {

/// The sides at which the road goes on: forward, right, back, left.
using Exits = std::array<bool, 4>;

constexpr float TrackHeight = 0.025f, SteppingStoneHeight = 0.05f, PavingHeight = 0.04f;

/// A dirt track.
Model Track(Exits exits, int seed);
Model SteppingStones(Exits exits, int seed);
/// Flagstones, with a kerb wherever the road does not go on.
Model Paving(Exits exits, int seed);

}  // namespace hamletry::RoadModels
