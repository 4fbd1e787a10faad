#pragma once

#include <array>
#include <unordered_map>
#include <unordered_set>

#include "addons/shared/small_grid_addon_base.h"

namespace hamletry {

class TileGeneratorBase;

/// Carries the raised tiles of one generator on columns, down to the next tile or the ground. A corner gets a column
/// when neither side that meets there touches another tile of the same generator.
class ColumnAddonSystem : public SmallGridAddonBase {
public:
    /// Every column slot of every system, with the tile type of the system that owns it.
    static inline std::unordered_map<Int3, TileType> placedColumnsDict;

    Ref<TileGeneratorBase> tileGenerator;
    bool useAllColumnsForEveryTile = false;
    Ref<GraphicalObjectEffects> graphicsEffects;

    ColumnAddonSystem() { thisData = SlotData::Column; }

    void TilePlacementSystem_OnTilePlaced(Int3 voxel, TileType type) override;
    void TilePlacementSystem_OnTileRemoved(Int3 voxel, TileType type) override;
    void OnGrid3By3SlotDataChanged(Int3 slot, SlotData oldData, SlotData newData) override;
    void UpdateGraphics(Int3 slot) override;

private:
    /// Forward right, forward left, back right, back left.
    using CornerFlags = std::array<bool, 4>;

    void OnCreate() override { placedColumnsDict.clear(); }

    bool IsMine(Int3 slot) const;
    CornerFlags CheckForColumnsActivationAccordingToTileNeighbours(Int3 voxel) const;
    CornerFlags CornersWithColumns(Int3 voxel) const;
    void UpdateColumnsDownward(Int3 voxel);
    void UpdateColumnsBeside(Int3 voxel);
    void RemoveColumnsDownward(Int3 voxel);
    void CreateColumnGroup(Int3 voxel, CornerFlags corners);
    void RemoveColumnGroup(Int3 voxel, bool ignoreType);
    void SetupColumns(Int3 voxel, const Corners::Column& line, bool add, bool ignoreType);
    void RegrowInto(Int3 slot) const;

    std::unordered_set<Int3> placedColumnsVoxelsDict;
};

}  // namespace hamletry
