/*
 * Picks a look for a roof piece by its place and fits the eaves to the tiles around it. Fit turns
 * the neighbours into a bit set, which is the key to the meshes kept with the look, and a missing
 * mesh is made by passing the model through DrawnIn once for each touched eave. It runs on
 * enabling, on moving and when a tile comes or goes nearby.
 */
#include "content/roofs/fitted_roof.h"

#include "content/kit/show.h"
#include "content/town/block_types.h"
#include "content/town/town_size.h"
#include "world/grids/voxel_grid_3by3.h"

namespace hamletry {
namespace {

/// The frames and windows of a gable stand this far out of the wall, and stay as they are.
constexpr float Trim = 0.08f;
// A share of the depth, not a length: a point 0.4 beyond the wall plane ends 0.04 beyond it.
constexpr float LeftOfTheOverhang = 0.1f;

/// One voxel's length of a piece's outline.
struct Eave {
    Vec3 voxelMiddle, outward;
};

// A side is outer if it does not face back across the origin. One voxel gives 4 eaves, two in a
// row give 6; this holds for up to two voxels each way. The order fixes which bit stands for which
// eave.
std::vector<Eave> EavesOf(Int2 voxels) {
    std::vector<Eave> eaves;
    for (const Vec3 middle : VoxelMiddles(voxels))
        for (const Vec3 outward : {Axis::Forward, Axis::Right, Axis::Back, Axis::Left})
            if (glm::dot(middle, outward) >= 0) eaves.push_back({middle, outward});
    return eaves;
}

/// The overhang is squeezed, not cut off, so that it stays closed.
Model DrawnIn(const Model& roof, const Eave& eave) {
    const Vec3 wall = eave.voxelMiddle + (VoxelWidth / 2 + Trim) * eave.outward;
    const Vec3 along = eave.voxelMiddle - glm::dot(eave.voxelMiddle, eave.outward) * eave.outward;
    Model kept = roof.Cut(wall, eave.outward), overhang = roof.Cut(wall, -eave.outward);
    // On a side two voxels long, only the half over this eave's voxel is squeezed; the other half
    // is kept as it is.
    if (along != Vec3(0)) {
        kept += overhang.Cut({}, along);
        overhang = overhang.Cut({}, -along);
    }
    return kept + overhang.Warped([&](Vec3 at) {
        // Points on the wall plane do not move, so the squeezed part still meets the rest.
        return at - (1 - LeftOfTheOverhang) * glm::dot(at - wall, eave.outward) * eave.outward;
    });
}

}  // namespace

Wardrobe WardrobeOf(const std::vector<Model>& looks) {
    const auto shared = std::make_shared<std::vector<RoofLook>>();
    for (const Model& look : looks) shared->push_back({look});
    return [shared](Vec3 place) -> RoofLook& {
        // Needs at least one look and a variation below 1: with three looks, 0.5 gives 1.5 and so
        // index 1.
        return (*shared)[static_cast<std::size_t>(VariationAt(place) * shared->size())];
    };
}

std::vector<Vec3> VoxelMiddles(Int2 voxels) {
    std::vector<Vec3> middles;
    for (int x = 0; x < voxels.x; ++x)
        for (int z = 0; z < voxels.y; ++z)
            middles.push_back(VoxelWidth * Vec3(x - (voxels.x - 1) / 2.f, 0, z - (voxels.y - 1) / 2.f));
    return middles;
}

void FittedRoof::OnEnable() {
    Listen(VoxelGrid3By3::OnSlotDataChangedEvent, [this](Int3 voxel, BlockType before, BlockType after) {
        // Only a tile appearing or vanishing can change the fit, not one kind of tile replacing
        // another.
        if (before == after || Blocks::AnyTile->Compare(before) == Blocks::AnyTile->Compare(after)) return;
        if (glm::distance(LevelEditorComponent::VoxelPosition(voxel), Owner().Position()) < 2 * VoxelWidth) Fit();
    });
    Fit();
}

void FittedRoof::Fit() {
    const std::vector<Eave> eaves = EavesOf(voxels);
    // Bit i stands for eave i in the piece's own axes. For one voxel with neighbours to its right
    // and back, that is 2 + 4 = 6.
    unsigned touching = 0;
    for (std::size_t i = 0; i < eaves.size(); ++i) {
        const Vec3 beside = Owner().TransformPoint(eaves[i].voxelMiddle + VoxelWidth * eaves[i].outward) + Axis::Down;
        if (VoxelGrid3By3::Holds(LevelEditorComponent::VoxelCoords(beside), Blocks::AnyTile)) touching |= 1u << i;
    }

    RoofLook& look = (*wardrobe)(Owner().Position());
    // A new key yields a null mesh, which is built below and then serves each piece that shares
    // this look.
    MeshPtr& mesh = look.meshes[touching];
    if (!mesh) {
        Model model = look.model;
        for (std::size_t i = 0; i < eaves.size(); ++i)
            if (touching >> i & 1) model = DrawnIn(model, eaves[i]);
        mesh = model.Build();
    }
    if (renderer.GetMesh() != mesh) renderer.SetMesh(mesh);
}

}  // namespace hamletry
