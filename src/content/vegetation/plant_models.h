#pragma once

#include "content/kit/model.h"

/// Plants that keep within one slot and stand on the origin. Thousands grow in a town, so they are very light.
namespace hamletry {

/// Tufts of grass, strewn by the seed.
Model Grass(int tufts, float height, int seed);
/// Flat, open flowers in a tuft of leaves.
Model Blossoms(int count, Paint petals, Paint heart, int seed);
/// Tall spikes of bloom.
Model FlowerSpikes(int count, Paint bloom, int seed);
Model Shrub(int seed);

}  // namespace hamletry
