#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "world/editor/level_editor_component.h"
#include "world/grids/cell_array.h"
#include "world/grids/neighbourhood.h"
#include "world/grids/slot_batch.h"
#include "world/grids/slot_data.h"
#include "world/lookup/lookup_table.h"

namespace hamletry {

class Grid3By3PlacementBaseMain;
class VoxelGridBlockBase;

using Grid3By3MarchingCube = Sampler<SlotData>;

inline namespace Secondary3By3Grid {

/// The fine grid: 3 × 3 × 3 slots for each voxel. Writes take effect at once, and the systems hear of them in batches.
class Grid3By3 : public Component, public Corners {
public:
    using SlotData = hamletry::SlotData;
    using SlotChangeInfo = hamletry::SlotChangeInfo;
    using GraphicsUpdateInfo = hamletry::GraphicsUpdateInfo;
    using NeigboringSlotsInfo = NeighbourColumns<const Grid3By3NeighbourInfo_Scriptable*>;
    using SlotsInfo = NeighbourColumns<SlotData>;

    /// Who hears of each batch, in this order.
    std::vector<Ref<Grid3By3PlacementBaseMain>> allSmallGridPlacementSystemsList;
    std::vector<Ref<VoxelGridBlockBase>> allLargeGrid3PlacementSytemsList;

    static inline CellArray<SlotData> GridDataArray;
    /// Slot, old kind, new kind; raised by every write that records a change.
    static inline Event<Int3, SlotData, SlotData> OnSlotDataChanged_Event;
    /// The pending batch.
    static inline SlotChanges SlotChangeInfoDict;
    static inline GraphicsUpdates GraphicsUpdateInfoDict;
    /// The last delivered batch, for inspection.
    static inline std::vector<SlotChangeInfo> SlotChangeInfoList;
    static inline std::vector<GraphicsUpdateInfo> GraphicsChangeInfoList;
    static Grid3By3MarchingCube MarchingCube3By3;

    static bool InBounds(Int3 slot) { return GridDataArray.Contains(slot); }
    /// How many slots hold exactly this kind; a wildcard holds none.
    static int CountOf(SlotData kind) {
        const auto index = static_cast<std::size_t>(kind);
        return kind >= SlotData::Empty && index < KindCounts.size() ? KindCounts[index] : 0;
    }
    /// `Empty` outside the grid.
    static SlotData GetData(Int3 slot) { return GridDataArray.GetOr(slot, SlotData::Empty); }
    static bool CompareSlotData(SlotData dataToCompareWith, SlotData slotDataToCompare) {
        return Accepts(dataToCompareWith, slotDataToCompare);
    }
    /// Whether a pattern accepts what a slot holds.
    static bool Holds(Int3 slot, SlotData pattern) { return Accepts(pattern, GetData(slot)); }

    /// Writes outside the grid do nothing. Only this form skips a slot that already holds the kind.
    static void AddData(Int3 slot, SlotData data);
    static void AddData(Int3 voxel, int corner, SlotData data) {
        Write(GetSlotCoordinatesByCorner(voxel, corner), data);
    }
    static void RemoveData(Int3 slot) { Write(slot, SlotData::Empty); }
    static void RemoveData(Int3 voxel, int corner) { AddData(voxel, corner, SlotData::Empty); }
    static void AddSlotChangeDataToDictionary(Int3 slot, SlotData oldData, SlotData newData);
    /// Has the slot redrawn with the next batch.
    static void AddGraphicsUpdateInfoToDictionary(Int3 slot);

    /// Hands the live batch to the active systems (data, then graphics, then the large grid's systems) and clears it.
    /// What a system writes meanwhile reaches the systems after it.
    static void UpdateAllSystems();
    static void UpdateAllSmallGridGraphics(const GraphicsUpdates& updates);

    static Vec3 SlotSize() { return LevelEditorComponent::TileSize / 3.f; }
    /// (−1, −1, −1) for a position with a negative component.
    static Int3 GetSlotCoordinatesFromPosition(Vec3 position) {
        return LevelEditorComponent::CellAt(position, SlotSize());
    }
    /// The slot's centre.
    static Vec3 GetPositionFromSlotCoordinates(Vec3 slot) { return (slot + 0.5f) * SlotSize(); }
    /// The corner's place inside its voxel, each component from 0 to 2.
    static Int3 GetCorner(int corner) { return CornersArray[corner] + 1; }
    static Int3 GetSlotCoordinatesByCorner(Int3 voxel, int corner) { return 3 * voxel + GetCorner(corner); }
    /// The voxel that owns a slot.
    static Int3 VoxelOf(Int3 slot) { return glm::floor(Vec3(slot) / 3.f); }
    static Vec3 GetCornerOffset(int corner) { return Vec3(CornersArray[corner]) * SlotSize(); }

    /// The piece that fits the slot's neighbourhood, at the slot's centre under `parent`. Null when the slot is empty,
    /// or holds something that `slotData` does not accept.
    static Object* CreateGraphicalPiece(Int3 slotCoords, SlotData slotData, const SlotTablePtr& lookupTable,
                                        const Template& errorPieceObj, Object* parent);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override {
        GridDataArray = {};
        KindCounts.clear();
    }
    static void Write(Int3 slot, SlotData data);
    static void Count(SlotData kind, int change);

    static inline std::vector<Ref<Grid3By3PlacementBaseMain>> AllSmallGridPlacementSystemsList;
    static inline std::vector<Ref<VoxelGridBlockBase>> AllLargeGrid3PlacementSytemsList;
    /// By the value of the kind; `Empty` is not counted.
    static inline std::vector<int> KindCounts;
};

}  // namespace Secondary3By3Grid
}  // namespace hamletry
