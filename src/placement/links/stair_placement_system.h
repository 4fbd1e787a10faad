#pragma once

#include <deque>
#include <optional>

#include "world/grids/voxel_grid_slot_type_so.h"
#include "world/placement/small_grid_placement_base.h"

namespace hamletry {

class TileEffects;

/// The stairs tool. A flight takes six slots of the voxel in front of a side, and winds up to the top of that side.
/// Flights on top of each other form a spiral: each turns a quarter further than the one above it.
class StairPlacementSystem : public SmallGridPlacementBase {
public:
    /// The slots that an operation wants redrawn.
    using Slots = std::vector<Int3>;
    /// Corner indices.
    using Pattern = std::array<int, 6>;

    Template clickBlockerObj;           ///< Stands in each stair voxel, turned like its flight.
    BlockType largePropData = nullptr;  ///< What drives stairs out of a voxel of the large grid.
    Ref<TileEffects> tileEffects;

    /// The stair voxels and their click blockers.
    OrderedMap<Int3, Ref<Object>> stairsVoxelDict;
    Int3 highlightedVoxelCoords = NoCell, highlightedFaceCoords = NoCell;

    /// The flight before it is turned. Each of its corners has the highlighter of the same index.
    static constexpr Pattern baseStairPattern{4, 11, 12, 17, 19, 24};

    StairPlacementSystem();

    /// The quarter turns of a flight that is built against a side which looks this way.
    static int RotationCountFromDirection(Int3 direction);
    /// 1 at the corners of the turned pattern.
    static Neighbourhood<int> GetStairSlots(const Pattern& pattern, int rotationCount);
    /// The corners of the turned pattern, in ascending order.
    static Pattern GetFinalizedStairPattern(const Pattern& basePattern, int rotationCount);

    Verdict CheckIfAllowed(Int3 voxelCoords) const;
    /// Takes doors and windows out of the flight's way, builds it, and turns the flights below to meet it.
    Slots AddStairs(Int3 voxelCoords, int rotationCount);
    /// Removes a flight and those above it; the one below takes the turn of the old top.
    Slots RemoveStairs(Int3 voxelCoords);

    void UnHighlight() override;
    void OnGrid3By3SlotDataChanged(Int3 slotCoords, SlotData oldData, SlotData newData) override;
    void TilePlacementSystem_OnTilePlaced(Int3 voxelCoords, TileType tileType) override;
    void TilePlacementSystem_OnTileRemoved(Int3 voxelCoords, TileType tileType) override;
    void ApplyFiltersToConfiguration(Int3 slotCoords) override;

private:
    void OnEnable() override;
    void OnLeftMouseButton() override;
    void OnRightMouseButton() override;
    void Highlight(const FaceData& face) override;
    /// The flight that a right click at the cursor would take, with those above it.
    std::optional<Int3> StairsToRemove() const;
    void OnLargeGridDataChanged(Int3 coords, BlockType oldData, BlockType newData);

    bool IsStairVoxel(Int3 voxel) const { return stairsVoxelDict.Contains(voxel); }
    bool HasRoomAround(Int3 voxel) const;
    bool IsSupported(Int3 voxel) const;
    int RotationOf(Int3 stairVoxel) const;

    Slots CreateStairs(Int3 voxelCoords, int rotationCount);
    Slots UpdateDownStairs(Int3 voxelCoords, int rotationCount);
    Slots ClearStairsData(Int3 voxelCoords);
    Slots ClearUp(Int3 voxelCoords);
    Slots ClearDown(Int3 voxelCoords);
    static Slots UpdateStairsAtVoxel(Int3 voxelCoords);
    void RemoveStairsBeside(Int3 voxel);
    void AdoptLoadedStairs(Int3 voxel);

    void EnterVoxel(Int3 voxel, int rotationCount);
    Object& CreateClickBlocker();
    void RemoveClickBlocker(Object& clickBlocker);

    /// Has the slots redrawn with the next batch.
    static void StairsUpdate(const Slots& slots);

    std::deque<Ref<Object>> clickBlockersQueue;
};

}  // namespace hamletry
