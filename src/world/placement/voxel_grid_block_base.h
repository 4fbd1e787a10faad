#pragma once

#include <span>

#include "engine/core/ordered_map.h"
#include "world/grids/slot_batch.h"
#include "world/grids/voxel_grid_3by3.h"

namespace hamletry {

/// A system that writes voxels of the large grid and draws a piece for each, by rules that the designer sets.
/// In the rules a voxel outside the grid reads as `ignoreSlotType`, and an empty list accepts everything.
class VoxelGridBlockBase : public Component {
public:
    BlockType ignoreSlotType = nullptr;
    BlockTypes thisSlotPossibilities;
    BlockTypes compatibleUpNeighbors, compatibleDownNeighbors, sideCompatibleNeighbors, diagonalCompatibleNeighbors;
    bool allowOnBaseLevel = false;

    Template errorPieceObj;
    BlockTablePtr lookupTable;
    Vec3 graphicsPositionOffset{0};
    Ref<Object> graphicsParent;
    OrderedMap<Int3, Ref<VoxelGridGraphicalPiece>> placedGraphicsDict;

    /// For the large grid's change event, to which a system subscribes itself.
    virtual void OnVoxelGridDataChanged(Int3 coords, BlockType oldData, BlockType newData) = 0;
    /// The sub-grid's live batch, after all sub-grid systems have had it.
    virtual void OnSlotsListUpdated_UpdateData(const SlotChanges& slotChangedDict) = 0;

    bool IsCompatible(BlockType value, const BlockTypes& list) const;
    bool IsCompatible(Int3 voxel, std::span<const Int3> offsets, const BlockTypes& list) const;
    bool BlockIsCompatible(Int3 voxel) const;

protected:
    /// Makes the graphics parent. An override calls it first.
    void OnCreate() override;

    /// False when no piece stood there.
    bool DestroyPiece(Int3 voxel);
    /// Creates, places and records the piece of a voxel that holds `type`; otherwise null.
    Object* DrawPiece(Int3 voxel, BlockType type, const BlockTablePtr& table);

private:
    BlockType ValueAt(Int3 voxel) const { return VoxelGrid3By3::GridDataArray.GetOr(voxel, ignoreSlotType); }
};

}  // namespace hamletry
