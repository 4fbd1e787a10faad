/*
 * Follows the tile placement events and keeps at most one container of blocks per voxel, in a map
 * that both prevents a second one and finds the one to destroy.
 */
#include "characters/navigation/nav_block_placement.h"

#include "world/editor/level_editor_component.h"
#include "world/grids/grid_3by3.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {

void NavBlockPlacement::OnEnable() {
    Listen(TilePlacementSystem::OnTilePlaceOperationCompleteEvent,
           [this](Int3 voxel, TileType) { AddContainer(voxel); });
    Listen(TilePlacementSystem::OnTileRemoveOperationCompleteEvent,
           [this](Int3 voxel, TileType) { RemoveContainer(voxel); });
}

void NavBlockPlacement::AddContainer(Int3 voxel) {
    if (placedNavBlockContainersDict.contains(voxel)) return;
    // The kind is read from the grid, not from the event, so the tile must already be written
    // there when the event arrives.
    const SlotData kind = Grid3By3::GetData(Grid3By3::GetSlotCoordinatesByCorner(voxel, 0));
    if (!Grid3By3::CompareSlotData(SlotData::AnyBuildingOrStone, kind)) return;
    const bool isStone = Grid3By3::CompareSlotData(SlotData::AnyStone, kind);
    const Template& container = isStone ? stoneContainerTemplate : buildingContainerTemplate;
    placedNavBlockContainersDict[voxel] =
        container.Instantiate(LevelEditorComponent::VoxelPosition(voxel), NoRotation, &Owner());
}

void NavBlockPlacement::RemoveContainer(Int3 voxel) {
    // The entry goes even when its container is already gone, otherwise the voxel could not be
    // filled again.
    const auto entry = placedNavBlockContainersDict.extract(voxel);
    if (entry && entry.mapped()) entry.mapped()->Destroy();
}

}  // namespace hamletry
