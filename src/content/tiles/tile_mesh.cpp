/*
 * Builds the meshes of a tile part on first use, one for each floor level, and picks between them
 * by the height at which the object stands. Levels 0 and 1 get the tidemark; from level 2 up the
 * model stays as it is.
 */
#include "content/tiles/tile_mesh.h"

#include <algorithm>

#include "content/kit/show.h"

namespace hamletry {
namespace {

constexpr float LevelHeight = 3;

Model Tidemarked(const Model& model, float originHeight) {
    constexpr Color Wet{0.58f, 0.65f, 0.57f};
    const Vec3 wetTop(0, 1.74f - originHeight, 0), dryFoot(0, 1.98f - originHeight, 0);
    const Model drying = model.Cut(dryFoot, Axis::Up);
    // The cut at `wetTop` gives the tint an edge to change at: full below it, then fading to none
    // at `dryFoot`, so half at a height of 1.86.
    const Model wet = drying.Cut(wetTop, Axis::Up) + drying.Cut(wetTop, Axis::Down);
    return model.Cut(dryFoot, Axis::Down) + wet.Tinted([&](Vec3 at) {
        return Wet.Mixed(Color{}, std::max(0.f, (at.y - wetTop.y) / (dryFoot.y - wetTop.y)));
    });
}

}  // namespace

TileMesh::TileMesh(std::function<Model()> model, bool tidemarked)
    : shared(std::make_shared<Shared>(Shared{std::move(model)})), tidemarked(tidemarked) {}

const MeshPtr& TileMesh::At(int level) const {
    MeshPtr& mesh = shared->meshByLevel[level];
    if (!mesh) mesh = (level == DryLevel ? shared->model() : Tidemarked(shared->model(), level * LevelHeight)).Build();
    return mesh;
}

MeshRenderer& TileMesh::ShowOn(Object& object) const {
    MeshRenderer& renderer = Show(object, At(DryLevel), 0);
    // The callback holds a copy of this TileMesh, which keeps the shared meshes alive. A height of
    // 2.9 rounds to level 1, and 9 is held at level 2.
    if (tidemarked)
        DressByPlace(object, [&renderer, *this](Vec3 at) {
            renderer.SetMesh(At(std::clamp<int>(std::round(at.y / LevelHeight), 0, DryLevel)));
        });
    return renderer;
}

}  // namespace hamletry
