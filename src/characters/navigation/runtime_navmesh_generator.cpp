/*
 * Turns tile and decoration events into a delayed resize of the navigation surface, then tells
 * listeners that the mesh has changed.
 */
#include "characters/navigation/runtime_navmesh_generator.h"

#include "addons/walls/decoratable_wall.h"
#include "world/editor/level_editor_component.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {

void RuntimeNavmeshGenerator::OnCreate() {
    if (!Instance) Instance = this;
}

void RuntimeNavmeshGenerator::OnEnable() {
    Listen(TilePlacementSystem::OnTileOperationQueueCompleteEvent, &RuntimeNavmeshGenerator::UpdateNavMesh);
    Listen(DecoratableWall::OnDecorationClickedEvent, &RuntimeNavmeshGenerator::UpdateNavMesh);
}

void RuntimeNavmeshGenerator::UpdateNavMesh() {
    Invoke(0.5f, [this] { BuildNavMesh(); });
}

void RuntimeNavmeshGenerator::BuildNavMesh() {
    const Bounds tiles = TilePlacementSystem::TileBounds();
    const Vec3 tileSize = LevelEditorComponent::TileSize;
    // If the tile bounds run from 0 to 2 on x and a tile measures 1, the centre moves from 1 to
    // 1.5 and the size grows from 2 to 3, so the volume runs from 0 to 3.
    surface->SetVolume(Bounds::Around(tiles.Center() + tileSize / 2.f, tiles.Size() + tileSize + Vec3(0, 0.5f, 0)));
    OnNavMeshUpdatedEvent.Raise();
}

}  // namespace hamletry
