/*
 * Draws spheres for the slots of the small grid and cubes for the voxels of the large one. The
 * sub-grid looks up each kind's appearance in a table that `SetDebugInfo` must fill first, while a
 * block type carries its own colour, size and flag.
 */
#include "devtools/overlays/grid_overlays.h"

#include "content/kit/shapes.h"
#include "engine/render/mesh_renderer.h"
#include "world/grids/grid_3by3.h"
#include "world/grids/voxel_grid_3by3.h"

namespace hamletry {

Object& CreateCube(Vec3 position, float edge, Color color, Object* parent) {
    // One unit mesh serves all cubes: the edge becomes the object's scale, and the colour sits in
    // the material.
    static const MeshPtr mesh = Box(Vec3(1), Color{}).At(0.5f * Axis::Down).Build();
    Object& cube = Object::Create("Cube", parent).SetPosition(position).SetLocalScale(Vec3(edge));
    cube.Add<MeshRenderer>(mesh, Material{.baseColor = color, .castsShadows = false});
    return cube;
}

void SubGridOverlay::SetDebugInfo(const std::vector<DebugInfo>& debugInfoArray) {
    // The old table is dropped first, so a kind that is absent from the new array stops being
    // drawn.
    debugInfoDict.clear();
    for (const DebugInfo& info : debugInfoArray) debugInfoDict.try_emplace(info.slotData, info);
}

void SubGridOverlay::Draw(const DebugInfo& info, Vec3 position, bool named) {
    DebugDraw::Sphere(position, info.debugSphereRadius, info.debugColor);
    if (named) GizmosExtended::DrawString(NameOf(info.slotData), position);
}

// The `debug` flag is not consulted here, so a kind hidden from the whole grid still shows in
// samples and patterns.
void SubGridOverlay::DrawMarker(SlotData kind, Vec3 position) const {
    if (const auto info = debugInfoDict.find(kind); info != debugInfoDict.end())
        Draw(info->second, position, info->second.debugText);
}

void SubGridOverlay::OnDrawGizmos() {
    // Here the kind's `debug` flag decides, and names follow the overlay's `useDebugText`, not the
    // entry's `debugText`.
    Grid3By3::GridDataArray.ForEach([this](Int3 slot, SlotData kind) {
        if (const auto info = debugInfoDict.find(kind); info != debugInfoDict.end() && info->second.debug)
            Draw(info->second, Grid3By3::GetPositionFromSlotCoordinates(slot), useDebugText);
    });
}

void SubGridOverlay::CreateDebugObject(Vec3 position, Color color) {
    if (!debugObjectParent) debugObjectParent = Object::Create("---- Small Grid Debug Parent ----");
    CreateCube(position, 0.5f, color, debugObjectParent.Get()).DestroyAfter(3);
}

void LargeGridOverlay::DrawMarker(BlockType type, Vec3 position) {
    // A null type is skipped, so callers can pass on what a voxel holds without a check.
    if (type && type->enableDebug) DebugDraw::Cube(position, Vec3(type->debugGizmosSize), type->debugColor);
}

Object& LargeGridOverlay::CreateDebugObject(Vec3 position, Color color) { return CreateCube(position, 1.5f, color); }

void LargeGridOverlay::OnDrawGizmos() {
    VoxelGrid3By3::GridDataArray.ForEach(
        [](Int3 voxel, BlockType type) { DrawMarker(type, VoxelGrid3By3::GetPositionFromCoordinates(voxel)); });
}

}  // namespace hamletry
