/*
 * Keeps the set of placed voxels and redraws the grid points that a change touches. The set
 * changes first, then `UpdateVoxel` visits the voxel's eight corner points, and each is cleared
 * and drawn from a table entry chosen by its corner pattern. During a hold the points are queued
 * instead, and the release draws them from the set as it stands by then.
 */
#include "world/tiles/marching_cubes_generator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "world/effects/tile_effects.h"

namespace hamletry {

void MarchingCubesGenerator::OnEnable() { Listen(OnReleased, &MarchingCubesGenerator::DrawHeldPoints); }

void MarchingCubesGenerator::PlaceTile(Int3 coords, Completion OnComplete) {
    if (!placedTilesDict.insert(coords).second) return;
    UpdateVoxel(coords);
    if (tileEffects) tileEffects->PlayPlaced(coords);
    if (OnComplete) OnComplete();
}

void MarchingCubesGenerator::RemoveTile(Int3 coords, Completion OnComplete) {
    if (!placedTilesDict.erase(coords)) return;
    UpdateVoxel(coords);
    if (tileEffects) tileEffects->PlayRemoved(coords);
    if (OnComplete) OnComplete();
}

void MarchingCubesGenerator::UpdateVoxel(Int3 coords) {
    for (const Int3 direction : MarchingCube::indexToDirection) {
        // Maps −1 to 0 and 1 to 1, so voxel (2, 0, 5) touches the points from (2, 0, 5) to (3, 1,
        // 6).
        const Int3 point = coords + (direction + 1) / 2;
        if (!held)
            UpdatePoint(point);
        else if (heldPoints.insert(point).second)
            heldOrder.push_back(point);
    }
}

void MarchingCubesGenerator::UpdatePoint(Int3 point) {
    const MarchingCube probe(point, placedTilesDict);
    ClearPoint(probe);
    DrawPoint(probe);
}

void MarchingCubesGenerator::DrawHeldPoints() {
    heldPoints.clear();
    for (const Int3 point : std::exchange(heldOrder, {})) UpdatePoint(point);
}

void MarchingCubesGenerator::ClearPoint(const MarchingCube& probe) {
    for (int corner = 0; corner < 8; ++corner) {
        // A piece that fills several corners is recorded under each of their slots, so all eight
        // entries are taken out, not just the first one found.
        const auto piece = placedSlotsDict.extract(probe.GetSlotCoords(corner));
        if (piece && piece.mapped()) piece.mapped()->Destroy();
    }
}

void MarchingCubesGenerator::DrawPoint(const MarchingCube& probe) {
    const std::string configuration = probe.GetConfigurationString();
    // The pattern read as a binary number is the index: 00000011 selects entry 3.
    const auto& solutions = marchingCubeLookupTable->table[std::stoi(configuration, nullptr, 2)].solutions;
    if (solutions.empty()) return Log::Error("No solution found for {}", configuration);
    for (const ElementTransformed& element : Random.Pick(solutions).templatesToSpawn) {
        Object& piece = CreateGraphics(element, graphicsParent.Get(), probe.Position());
        for (int corner = 0; corner < 8; ++corner)
            if (element.configuration[corner] == '1') placedSlotsDict.try_emplace(probe.GetSlotCoords(corner), piece);
    }
}

Object& MarchingCubesGenerator::CreateGraphics(const ElementTransformed& element, Object* parent, Vec3 position) {
    const auto turns = std::ranges::count(element.transformations, TransformTypes::Yrotation);
    Vec3 mirror(1);
    // The scale acts before the rotation. After an odd number of quarter turns the piece's own z
    // axis lies along the parent's x axis, so the mirror goes on z to flip the same way.
    if (std::ranges::count(element.transformations, TransformTypes::Xmirror) > 0) mirror[turns % 2 == 0 ? 0 : 2] = -1;

    Object* piece = nullptr;
    Scene::Build([&] {
        piece = &element.element->templates.at(0).Instantiate(parent);
        piece->SetLocalPosition(position)
            .SetLocalRotation(Yaw(90.f * turns))
            .SetLocalScale(piece->LocalScale() * mirror);
    });
    return *piece;
}

}  // namespace hamletry
