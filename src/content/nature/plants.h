#pragma once

#include "content/kit/model.h"

/// What grows in woods, by the water and in pots. A seed tells one plant from the next of its kind.
namespace hamletry::Plants {

/// A mass of leaves centred on the origin, sunlit on top and shady below.
Model Crown(Vec3 radii, Paint leaves, int seed);
/// Flowers or fruit of two colours, dotted over the upper part of a crown of these radii.
Model Blossoms(Vec3 radii, int count, Paint first, Paint second);

/// Trees about three units high.
Model RoundTree(Paint leaves, int seed);
Model AppleTree(int seed);
Model Birch(int seed);
Model Fir(Paint needles, int seed);

Model Bush(Paint leaves, int seed);
Model Toadstools();
Model Boulder(float radius, int seed);
Model Reeds(int seed);
Model LilyPad(float radius);
Model WaterLily();

}  // namespace hamletry::Plants
