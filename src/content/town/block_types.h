#pragma once

#include "world/grids/voxel_grid_slot_type_so.h"

/// What the voxels of the large grid can hold.
namespace hamletry::Blocks {

extern const BlockType Empty, Ignore;
extern const BlockType Stone, LargeBuilding1, LargeBuilding2, RandomBuilding1, RandomBuilding2;
extern const BlockType Forest, Pond, River;
extern const BlockType SingleRoof, SlopeRoof, DoubleRoof;
/// For patterns and lists; no voxel holds them.
extern const BlockType AnyLargeBuilding, AnyRandomBuilding, AnyBuilding, AnyTile, AnyRoof, AnyVegetation;

/// The types that save files name, by their index. The list may grow at its end only.
BlockTypes Saved();
/// Everything that a voxel can hold, `Empty` included.
BlockTypes All();

}  // namespace hamletry::Blocks
