/*
 * Puts roof data into the large grid one voxel above a building, or takes it out again, in two
 * ways. Large buildings are treated as one connected top: all of its voxels change together, and
 * the system then settles single or slope for each. Random buildings are treated voxel by voxel
 * and drawn at once, without that choice.
 */
#include "addons/roofs/single_roof_creator.h"

#include "addons/roofs/double_roof_creator.h"
#include "addons/roofs/roof_addon_system.h"
#include "addons/shared/building_top.h"

namespace hamletry {

bool SingleRoofCreator::SingleRoofCompatibility(Int3 building) const {
    return !roofPlacementSystem->doubleRoofCreator->DoubleRoofCompatibility(building);
}

bool SingleRoofCreator::CreateSingleRoofLargeBuilding(Int3 building) const {
    RoofAddonSystem& roofs = *roofPlacementSystem;
    if (!roofs.RoofIsCompatible(building, false) || roofs.RoofIsWalkable(TopEdgeSlot(building))) return false;
    const std::vector<Int3> top = roofs.GetRoofCoords(building);
    for (const Int3 voxel : top) VoxelGrid3By3::AddData(voxel + Dir::Up, roofs.singleRoofData);
    // A second pass, because each call also decides for the four neighbours: on a top three voxels
    // long, all three must hold their roof before the first is judged.
    for (const Int3 voxel : top) roofs.TryUpdatingSingleOrSlopeRoof(voxel + Dir::Up);
    return !top.empty();
}

void SingleRoofCreator::RemoveSingleRoofLargeBuilding(Int3 building) const {
    RoofAddonSystem& roofs = *roofPlacementSystem;
    for (const Int3 voxel : roofs.GetRoofCoords(building)) {
        const Int3 roof = voxel + Dir::Up;
        if (!roofs.HoldsSingleOrSlopeRoof(roof)) continue;
        VoxelGrid3By3::RemoveData(roof);
        // Comes after the removal, so that the neighbours are judged without this voxel.
        roofs.TryUpdatingSingleOrSlopeRoof(roof);
        roofs.UpdateRoofAtVoxel(roof);
    }
}

bool SingleRoofCreator::CreateSingleRoofRandomBuilding(Int3 building) const {
    if (!roofPlacementSystem->CheckUpCompatibility(building)) return false;
    VoxelGrid3By3::AddData(building + Dir::Up, roofPlacementSystem->singleRoofData);
    roofPlacementSystem->UpdateGraphics(building + Dir::Up);
    return true;
}

void SingleRoofCreator::RemoveSingleRoofRandomBuilding(Int3 building) const {
    if (!roofPlacementSystem->HoldsSingleOrSlopeRoof(building + Dir::Up)) return;
    VoxelGrid3By3::RemoveData(building + Dir::Up);
    roofPlacementSystem->UpdateGraphics(building + Dir::Up);
}

}  // namespace hamletry
