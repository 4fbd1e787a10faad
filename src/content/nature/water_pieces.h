#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace hamletry {

struct Material;

/// A piece for every way in which a voxel of pond or river can meet its neighbours. Their origin is on the ground.
std::vector<Template> WaterPieces();

/// The shallow water of ponds, rivers and fountains.
const Material& FreshWater();

}  // namespace hamletry
