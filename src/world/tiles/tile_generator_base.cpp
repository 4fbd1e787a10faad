/*
 * Writes a tile's data into the 27 slots of its voxel and into the voxel grid, and clears both
 * again.
 */
#include "world/tiles/tile_generator_base.h"

#include "world/grids/grid_3by3.h"
#include "world/grids/voxel_grid_3by3.h"

namespace hamletry {

void TileGeneratorBase::AddDataToGrids(Int3 voxel) const {
    for (int corner = 0; corner < 27; ++corner) {
        const Int3 slot = Grid3By3::GetSlotCoordinatesByCorner(voxel, corner);
        // One slot, the third of the centre indices, gets its own data; a slot that already holds
        // its data is not written again.
        const SlotData data = corner == Grid3By3::centerIndices[2] ? topCenterSlotData : secondaryGridSlotData;
        if (!Grid3By3::Holds(slot, data)) Grid3By3::AddData(slot, data);
    }
    VoxelGrid3By3::AddData(voxel, voxelGridSlotType);
}

void TileGeneratorBase::RemoveDataFromGrids(Int3 voxel) {
    for (int corner = 0; corner < 27; ++corner) {
        const Int3 slot = Grid3By3::GetSlotCoordinatesByCorner(voxel, corner);
        if (Grid3By3::GetData(slot) != SlotData::Empty) Grid3By3::RemoveData(slot);
    }
    VoxelGrid3By3::RemoveData(voxel);
}

}  // namespace hamletry
