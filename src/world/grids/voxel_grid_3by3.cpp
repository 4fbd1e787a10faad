/*
 * Stores one block type per voxel in a static array, announces each write, and picks the piece to
 * draw from a voxel's surroundings. `OnCreate` must have published the empty type before reads
 * outside the grid can answer with it, and `OnStart` sizes the array.
 */
#include "world/grids/voxel_grid_3by3.h"

namespace hamletry {

VoxelGrid3By3MarchingCube VoxelGrid3By3::VoxelGridMarchingCube(&VoxelGrid3By3::GetData);

void VoxelGrid3By3::OnCreate() {
    if (!Instance) Instance = this;
    EmptySlotType = emptySlotType;
    VoxelGridMarchingCube.overrideConfigurationInfo = false;
}

void VoxelGrid3By3::OnStart() { GridDataArray = {LevelEditorComponent::VoxelGridStatic->Dimensions(), emptySlotType}; }

void VoxelGrid3By3::AddData(Int3 voxel, BlockType data) {
    // The exchange happens before the event is raised, so listeners that read the grid already see
    // the new type.
    if (InBounds(voxel)) OnSlotDataChangedEvent.Raise(voxel, std::exchange(GridDataArray[voxel], data), data);
}

Object* VoxelGrid3By3::CreateGraphicalPiece(Int3 voxelCoords, BlockType slotData, const BlockTablePtr& lookupTable,
                                            const Template& errorPieceObj, Object* parent) {
    // The sampler is shared by all calls, so it must be aimed at this voxel and refilled before
    // `slotsArray` is used.
    VoxelGridMarchingCube.cell = voxelCoords;
    VoxelGridMarchingCube.UpdateSlots();
    if (GetData(voxelCoords) == EmptySlotType || !Holds(voxelCoords, slotData)) return nullptr;
    return VoxelGridLookupTableSO::CreatePiece(VoxelGridMarchingCube.slotsArray, lookupTable.get(), errorPieceObj,
                                               parent, GetPositionFromCoordinates(voxelCoords));
}

int VoxelGrid3By3::GetIndexOfBlockType(BlockType type) const {
    const auto found = std::ranges::find(allBlockTypesList, type);
    return found == allBlockTypesList.end() ? -1 : static_cast<int>(found - allBlockTypesList.begin());
}

BlockType VoxelGrid3By3::GetBlockDataByIndex(int index) const {
    return index >= 0 && index < std::ssize(allBlockTypesList) ? allBlockTypesList[index] : nullptr;
}

}  // namespace hamletry
