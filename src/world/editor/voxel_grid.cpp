/*
 * Sizes the grid and packs blocks of cells into bit masks.
 */
#include "world/editor/voxel_grid.h"

namespace hamletry {

void VoxelGrid::SetDimensionsAndClearGrid(Int3 dimensions) {
    dimensionX = dimensions.x;
    dimensionY = dimensions.y;
    dimensionZ = dimensions.z;
    voxelData.assign(FlatArrayIndex::GetFlatArraySize(dimensions), 0);
}

// Bit 0 is the cell at `coords` − (1, 1, 1) and bit 7 is `coords` itself; x steps by one bit, y by
// two and z by four. With cells of 0 or 1, a block where only `coords` is filled gives 128. Cells
// outside the grid count as empty.
int VoxelGrid::GetCubeContents(Int3 coords) const {
    int contents = 0;
    for (int bit = 0; bit < 8; ++bit) contents += Get(coords + Int3(bit & 1, bit >> 1 & 1, bit >> 2) - 1) << bit;
    return contents;
}

}  // namespace hamletry
