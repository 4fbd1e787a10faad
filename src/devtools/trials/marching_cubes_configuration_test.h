#pragma once

#include <memory>
#include <unordered_set>

#include "devtools/overlays/gizmos.h"
#include "world/lookup/corner_table.h"
#include "world/tiles/marching_cube.h"

namespace hamletry {

/// Shows what a corner table draws for the eight voxels round a probe, whenever Space goes down. The filled voxels are
/// outlined.
class Test_MarchingCubesConfigurationTest : public Overlay {
public:
    MarchingCube marchingCube{Int3(1), {}};
    Ref<Object> probe;  ///< Stands at the probe's point, and holds the piece.
    std::shared_ptr<const LookUpTable> marchingCubeLookupTable;

    void SetCorner(int corner, bool filled);
    /// One element, picked at random, of the first way to draw the case. Logs its progress from "1" to "6".
    void ShowElement();

private:
    void OnUpdate() override;
    void OnDrawGizmos() override;

    std::unordered_set<Int3> filledVoxels;
};

}  // namespace hamletry
