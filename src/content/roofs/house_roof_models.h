#pragma once

#include "content/roofs/roof_models.h"

/// The roofs of random buildings. Each covers one voxel by itself, and may stand wall to wall with another.
namespace hamletry {

/// A steep roof between two shaped gables in the colour of the house.
Looks TownHouseRoofLooks(Paint plaster);
Looks SpireLooks();

}  // namespace hamletry
