/*
 * Answers the start of a placing or a removal with a short-lived likeness of the tile that wobbles
 * or shrinks. ShowLikeness makes it, a tween scales it, and the end of the tween destroys it.
 */
#include "content/tiles/tile_bounce.h"

#include "engine/time/tween.h"
#include "state/settings.h"
#include "world/editor/level_editor_component.h"
#include "world/grids/voxel_grid_3by3.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

/// Stretches and squashes by turns. It encloses the real tile until it ends: to dip inside and out again would flicker.
void Wobble(Object& object) {
    const auto pose = [&object](float time) {
        const float swing = 0.11f * std::cos(glm::radians(540 * time));
        // At time 0 the scale is 1.04 sideways and 1.26 upwards; both reach 0.99 at the end, just
        // within the real tile.
        object.SetLocalScale(0.99f + (1 - time) * (0.16f + swing * Vec3(-1, 1, -1)));
    };
    pose(0);
    Tween::Value(object, 0, 1, pose, {.duration = 0.32f, .onComplete = [&object] { object.Destroy(); }});
}

void ShrinkAway(Object& object) {
    Tween::Scale(object.SetLocalScale(Vec3(0.99f)), Vec3(0), {0.22f, Ease::InBack, 0, [&object] { object.Destroy(); }});
}

}  // namespace

void TileBounce::OnEnable() {
    Listen(TilePlacementSystem::OnTilePlaceOperationStartEvent, &TileBounce::OnPlacing);
    Listen(TilePlacementSystem::OnTileRemoveOperationStartEvent, &TileBounce::OnRemoving);
}

void TileBounce::OnPlacing(Int3 voxel) {
    if (Settings::ShowsAnimations() && TilePlacementSystem::TileMatched(voxel, generator)) Wobble(ShowLikeness(voxel));
}

void TileBounce::OnRemoving(Int3 voxel) {
    // The grid still has to hold the block when this event comes, since its type is read from
    // there.
    if (Settings::ShowsAnimations() && VoxelGrid3By3::GetData(voxel) == generator.voxelGridSlotType)
        ShrinkAway(ShowLikeness(voxel));
}

Object& TileBounce::ShowLikeness(Int3 voxel) const {
    Object& pivot = Owner().AddChild("Bounce", LevelEditorComponent::VoxelPosition(voxel));
    // The pivot is at the voxel's centre and the likeness hangs half a tile lower, so scaling
    // works about the tile's middle.
    likeness.Instantiate(&pivot).SetLocalPosition(Axis::Down * LevelEditorComponent::TileSize / 2.f);
    return pivot;
}

}  // namespace hamletry
