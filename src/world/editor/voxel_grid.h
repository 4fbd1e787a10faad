#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace hamletry {
inline namespace Fenwarrick {
inline namespace Quarrow {

/// Lays a box of cells out in a row: x varies fastest, then y, then z.
struct FlatArrayIndex {
    static int ToFlatArrayIndex(Int3 cell, Int3 size) { return cell.x + size.x * (cell.y + size.y * cell.z); }
    static int GetFlatArraySize(Int3 size) { return size.x * size.y * size.z; }
    static bool Contains(Int3 cell, Int3 size) {
        return cell.x >= 0 && cell.y >= 0 && cell.z >= 0 && cell.x < size.x && cell.y < size.y && cell.z < size.z;
    }
};

/// Which voxels are filled. Its dimensions are those of the world.
class VoxelGrid {
public:
    static constexpr std::string_view voxelDataName = "voxelData", dimensionXName = "dimensionX",
                                      dimensionYName = "dimensionY", dimensionZName = "dimensionZ";

    explicit VoxelGrid(Int3 dimensions = Int3(0)) { SetDimensionsAndClearGrid(dimensions); }

    Int3 Dimensions() const { return {dimensionX, dimensionY, dimensionZ}; }
    bool IsWithinBounds(Int3 cell) const { return FlatArrayIndex::Contains(cell, Dimensions()); }
    /// 0 for an empty cell, and outside the grid.
    int Get(Int3 cell) const {
        return IsWithinBounds(cell) ? voxelData[FlatArrayIndex::ToFlatArrayIndex(cell, Dimensions())] : 0;
    }
    /// The cell lies inside the grid.
    void Set(Int3 cell, int value) { voxelData[FlatArrayIndex::ToFlatArrayIndex(cell, Dimensions())] = value; }
    void Reset() { SetDimensionsAndClearGrid(Dimensions()); }
    void SetDimensionsAndClearGrid(Int3 dimensions);
    /// One bit for each cell of the 2 × 2 × 2 block whose upper corner is `coords`.
    int GetCubeContents(Int3 coords) const;

private:
    std::vector<int> voxelData;
    int dimensionX = 0, dimensionY = 0, dimensionZ = 0;
};

}  // namespace Quarrow
}  // namespace Fenwarrick
}  // namespace hamletry
