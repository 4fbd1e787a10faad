#pragma once

#include <vector>

#include "world/placement/voxel_grid_block_base.h"

namespace hamletry {

class DoubleRoofCreator;
class GraphicalObjectEffects;
class SingleRoofCreator;

/// Roofs the tops of one building type. A connected top gets a double roof, single and slope roofs, or none when it
/// mixes the two or people can reach it. The decision is written into the large grid, one voxel above the top.
class RoofAddonSystem : public VoxelGridBlockBase {
public:
    Ref<SingleRoofCreator> singleRoofCreator;
    Ref<DoubleRoofCreator> doubleRoofCreator;
    Ref<GraphicalObjectEffects> graphicsEffects;  ///< Raises a piece where none stood before.

    BlockType targetBuildingData = nullptr;
    BlockType singleRoofData = nullptr, slopeRoofData = nullptr, doubleRoofData = nullptr, emptyData = nullptr;
    BlockType anyRandomBuilding = nullptr, anyBuildingOrStoneData = nullptr, anyRoofData = nullptr;
    int numberOfCalculationsPerFrame = 15;

    void OnVoxelGridDataChanged(Int3 coords, BlockType oldData, BlockType newData) override;
    void OnSlotsListUpdated_UpdateData(const SlotChanges& slotChangedDict) override;

    bool HoldsTarget(Int3 voxel) const { return VoxelGrid3By3::Holds(voxel, targetBuildingData); }
    bool HoldsSingleOrSlopeRoof(Int3 voxel) const;
    /// The voxel above is inside the grid, and empty or a roof.
    bool CheckUpCompatibility(Int3 voxel) const;
    /// The connected top of a building voxel, breadth first.
    std::vector<Int3> GetRoofCoords(Int3 voxel) const;
    /// Every voxel of the connected top suits that kind of roof.
    bool RoofIsCompatible(Int3 voxel, bool doubleRoof) const;
    /// People can reach the top of the large building that holds this slot.
    static bool RoofIsWalkable(Int3 slot);

    /// Decides between single and slope for a roof voxel and its four neighbours.
    void TryUpdatingSingleOrSlopeRoof(Int3 roof);
    /// Has the voxel and its neighbours redrawn once the change in hand is decided: the first few voxels at once, the
    /// rest over the next frames.
    void UpdateRoofAtVoxel(Int3 voxel) { blocksToMarchThrough.Add(voxel); }
    /// Gives the voxel the single or slope piece that fits it, or none.
    void UpdateGraphics(Int3 voxel);
    /// Lets a pointer on a roof piece pick the top of the building under it.
    void MarkAsTop(Object& piece) const;
    /// The top under a point of one of these roofs: in the point's own column, or in the nearest one beside it where
    /// the eaves stand out over a neighbour.
    std::optional<FaceData> TopUnder(Vec3 point) const;

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnAnyTileAdded(Int3 voxel);
    void OnLargeBuildingAdded(Int3 voxel);
    void OnLargeBuildingRemoved(Int3 voxel);
    void CollectAffectedBuildings(const SlotChangeInfo& change, OrderedSet<Int3>& buildings) const;

    void DecideRoofs(const OrderedSet<Int3>& buildings);
    void TryCreatingOrRemovingRoof(Int3 building);
    void TryConversionOfSingleAndSlopeRoof(Int3 roof);
    void UpdateSingleRoofsAround(Int3 voxel);
    bool IsSlopeCorner(Int3 roof) const;
    bool LeansOnBuilding(Int3 roof) const;

    void StartRefresh();
    Routine Refresh();
    void UpdateRoofAt(Int3 voxel);
    void OverrideConfigurationInfoForLookupTable(Int3 roof) const;

    bool isRandomBuilding = false;
    OrderedSet<Int3> blocksToMarchThrough;
    /// Buildings whose tops wait for the end of a hold.
    OrderedSet<Int3> heldBuildings;
    Task marching;
};

}  // namespace hamletry
