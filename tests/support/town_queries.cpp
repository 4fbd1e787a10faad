/*
 * Walks the slot grid and the voxel grid of the open scene and collects the coordinates whose
 * contents the given patterns accept, in the order of the grid's own traversal.
 */
#include "support/town_queries.h"

namespace hamletry {

std::vector<Int3> SlotsHolding(SlotData pattern) {
    std::vector<Int3> slots;
    Grid3By3::GridDataArray.ForEach([&](Int3 slot, SlotData kind) {
        if (Accepts(pattern, kind)) slots.push_back(slot);
    });
    return slots;
}

std::vector<Int3> VoxelsHolding(const BlockTypes& patterns) {
    std::vector<Int3> voxels;
    VoxelGrid3By3::GridDataArray.ForEach([&](Int3 voxel, BlockType type) {
        if (AnyAccepts(patterns, type)) voxels.push_back(voxel);
    });
    return voxels;
}

}  // namespace hamletry
