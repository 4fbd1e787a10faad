#pragma once

#include "engine/core/math.h"

/// How much room there is to build in. Saved towns rely on these figures.
namespace hamletry {

constexpr float VoxelWidth = 3;
inline const Int3 TownVoxels{32, 16, 32};
/// The middle of the grid's floor.
inline const Vec3 TownCenter = Vec3(TownVoxels.x, 0, TownVoxels.z) * (VoxelWidth / 2);

}  // namespace hamletry
