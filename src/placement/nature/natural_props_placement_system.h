#pragma once

#include "world/grids/ground_plan.h"
#include "world/placement/voxel_grid_placement_base.h"

namespace hamletry {

class GraphicalObjectEffects;
class Runs;
class TileEffects;

/// The forest tool. It paints whole voxels of vegetation: four in a square become a pond, and chains that run from
/// pond to pond become river. Vegetation gives way to a tile or a column, and goes with the stone under it.
class NaturalPropsPlacementSystem : public VoxelGridPlacementBase {
public:
    BlockType ignoreData = nullptr;
    BlockType anyLargePropData = nullptr;  ///< Accepts forest, pond and river.
    BlockType forestData = nullptr, pondData = nullptr, riverData = nullptr, stoneData = nullptr;
    int maxPondLength = 50;                       ///< The longest chain that is made a river, in steps.
    Ref<TileEffects> tileEffects;                 ///< Optional.
    Ref<GraphicalObjectEffects> graphicsEffects;  ///< Optional; grows the piece of a new block.

    NaturalPropsPlacementSystem()
        : VoxelGridPlacementBase({VoxelOperation::LargeVegetation, Faces::TopAndBottom, Trigger::Hold}) {}

    Verdict CheckIfAllowed(Int3 voxelCoords) const;
    /// A block that is refused is not announced.
    void AddBlock(Int3 coords) override;
    void RemoveBlock(Int3 coords) override;

    void OnVoxelGridDataChanged(Int3 coords, BlockType oldData, BlockType newData) override;
    void OnSlotsListUpdated_UpdateData(const SlotChanges& slotChangedDict) override;

private:
    static constexpr int numberOfCalculationsPerFrame = 15;

    void OnEnable() override;
    void OnLeftMouseButtonHold() override;
    void OnRightMouseButtonHold() override;
    void Highlight(const FaceData& face) override;
    /// The vegetation that a right input at the cursor would take.
    std::optional<Int3> VegetationToRemove() const;

    bool IsVegetation(Int3 voxel) const { return VoxelGrid3By3::Holds(voxel, anyLargePropData); }
    /// The face of the tile, or of the floor, that the vegetation in the voxel grows from; none without vegetation.
    std::optional<FaceData> GroundOf(Int3 voxel) const;

    bool CanBePond(Int3 coords, const Quadrant& neighbours) const;
    bool CreatePond(Int3 coords, const Quadrant& neighbours) const;
    bool TryCreatingPond(Int3 coords) const;
    void TryRemovingPond(Int3 coords) const;

    void UpdateRivers(Int3 coords, BlockType oldData, BlockType newData) const;
    Runs FindRuns(Int3 start, BlockType endPoint, int maxLength) const;
    /// The target `ignoreData` starts from every pond within reach, and removes towards both forest and ponds.
    void TryCreatingRiver(Int3 startingCoords, BlockType targetEndPointData) const;
    void TryRemovingRiver(Int3 startingCoords, BlockType targetEndPointData) const;

    Routine RebuildPieces();
    void UpdateLargePropsAt(Int3 coords);
    void UpdateGraphics(Int3 blockCoords);

    OrderedSet<Int3> blocksToMarchThrough;
    Task marching;
    /// Each write may start a rebuild of its own, so the frame's budget is counted across them.
    int calculations = 0;
    std::uint64_t calculationsFrame = 0;
};

}  // namespace hamletry
