#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "world/lookup/corner_table.h"
#include "world/tiles/marching_cube.h"
#include "world/tiles/tile_generator_base.h"

namespace hamletry {

/// Draws tiles that join seamlessly: each grid point gets the pieces that fit the eight voxels around it. Tiles of
/// other generators count as empty. An operation completes before it returns.
class MarchingCubesGenerator : public TileGeneratorBase {
public:
    std::shared_ptr<const LookUpTable> marchingCubeLookupTable;
    std::unordered_set<Int3> placedTilesDict;

    void PlaceTile(Int3 coords, Completion OnComplete) override;
    void RemoveTile(Int3 coords, Completion OnComplete) override;

    /// An element's first template, turned and mirrored as the table says, at a position under `parent`.
    static Object& CreateGraphics(const ElementTransformed& element, Object* parent, Vec3 position);

private:
    void UpdateVoxel(Int3 coords);
    void ClearPoint(const MarchingCube& probe);
    void DrawPoint(const MarchingCube& probe);

    std::unordered_map<Int3, Ref<Object>> placedSlotsDict;  ///< By half-tile slot.
};

}  // namespace hamletry
