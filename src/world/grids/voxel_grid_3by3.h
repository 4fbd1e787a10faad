#pragma once

#include "engine/scene/component.h"
#include "world/editor/level_editor_component.h"
#include "world/grids/cell_array.h"
#include "world/grids/voxel_grid_slot_type_so.h"
#include "world/lookup/lookup_table.h"

namespace hamletry {

using VoxelGrid3By3MarchingCube = Sampler<BlockType>;

/// The large grid: what fills each voxel as a whole. Every write is announced at once.
class VoxelGrid3By3 : public Component {
public:
    using SlotsInfo = NeighbourColumns<const VoxelGridNeighboringInfoSO*>;

    BlockTypes allBlockTypesList;  ///< A type's place in this list is its index in save files.
    BlockType emptySlotType = nullptr;

    static inline Ref<VoxelGrid3By3> Instance;
    static inline CellArray<BlockType> GridDataArray;
    static inline BlockType EmptySlotType = nullptr;
    /// Voxel, old type, new type; raised from within every write, also one that changes nothing.
    static inline Event<Int3, BlockType, BlockType> OnSlotDataChangedEvent;
    static VoxelGrid3By3MarchingCube VoxelGridMarchingCube;

    static bool InBounds(Int3 voxel) { return GridDataArray.Contains(voxel); }
    /// `EmptySlotType` outside the grid.
    static BlockType GetData(Int3 voxel) { return GridDataArray.GetOr(voxel, EmptySlotType); }
    static bool CompareSlotData(BlockType dataFromDataSet, BlockType dataToCompare) {
        return dataFromDataSet->Compare(dataToCompare);
    }
    /// Whether a pattern accepts what a voxel holds.
    static bool Holds(Int3 voxel, BlockType pattern) { return pattern->Compare(GetData(voxel)); }
    /// Writes outside the grid do nothing.
    static void AddData(Int3 voxel, BlockType data);
    static void RemoveData(Int3 voxel) { AddData(voxel, EmptySlotType); }

    static Int3 GetCoordinatesFromPosition(Vec3 position) { return LevelEditorComponent::VoxelCoords(position); }
    /// The voxel's centre.
    static Vec3 GetPositionFromCoordinates(Vec3 voxel) { return (voxel + 0.5f) * LevelEditorComponent::TileSize; }
    static Vec3 GetCornerOffset(int corner) {
        return Vec3(Corners::CornersArray[corner]) * LevelEditorComponent::TileSize;
    }

    /// The piece that fits the voxel's neighbourhood, at the voxel's centre under `parent`. Null when the voxel is
    /// empty, or holds something that `slotData` does not accept.
    static Object* CreateGraphicalPiece(Int3 voxelCoords, BlockType slotData, const BlockTablePtr& lookupTable,
                                        const Template& errorPieceObj, Object* parent);

    /// −1 for a type that is not saved.
    int GetIndexOfBlockType(BlockType type) const;
    /// Null for an index that names no type.
    BlockType GetBlockDataByIndex(int index) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { GridDataArray = {}; }
};

}  // namespace hamletry
