#include "content/tiles/tile_bounce.h"

#include "engine/time/tween.h"
#include "state/settings.h"
#include "world/editor/level_editor_component.h"
#include "world/grids/voxel_grid_3by3.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

void ShrinkAndDestroy(Object& object, float scale, float duration, Ease ease) {
    Tween::Scale(object, Vec3(scale), {duration, ease, 0, [&object] { object.Destroy(); }});
}

}  // namespace

void TileBounce::OnEnable() {
    Listen(TilePlacementSystem::OnTilePlaceOperationStartEvent, &TileBounce::OnPlacing);
    Listen(TilePlacementSystem::OnTileRemoveOperationStartEvent, &TileBounce::OnRemoving);
}

void TileBounce::OnPlacing(Int3 voxel) {
    if (Settings::EnableAnimations && TilePlacementSystem::TileMatched(voxel, generator))
        ShrinkAndDestroy(ShowLikeness(voxel, 1.28f), 0.99f, 0.4f, Ease::OutBounce);
}

void TileBounce::OnRemoving(Int3 voxel) {
    if (Settings::EnableAnimations && VoxelGrid3By3::GetData(voxel) == generator.voxelGridSlotType)
        ShrinkAndDestroy(ShowLikeness(voxel, 0.99f), 0, 0.22f, Ease::InBack);
}

Object& TileBounce::ShowLikeness(Int3 voxel, float scale) const {
    Object& pivot = Owner().AddChild("Bounce", LevelEditorComponent::VoxelPosition(voxel)).SetLocalScale(Vec3(scale));
    likeness.Instantiate(&pivot).SetLocalPosition(Axis::Down * LevelEditorComponent::TileSize / 2.f);
    return pivot;
}

}  // namespace hamletry
