/*
 * Builds the water as six separate faces of a box and fits that box to the ground that the tiles
 * cover. Tile events lead to a new size and centre offset, then to new faces, and last to a new
 * container, which reads both values back. The origin of the water is the centre of its surface,
 * so its depth extends downward. The finished box is also handed to the scene's lighting, and
 * withdrawn when the component is disabled.
 */
#include "interface/surroundings/simple_mesh_generator.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"
#include "engine/scene/object.h"
#include "interface/surroundings/container_generator.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

using Face = SimpleMeshGenerator::Face;

constexpr float Voxel = 3, Border = 6;

// Lays the sides out around the surface: along each top edge a side has the same coordinates as
// the surface there. The front's top edge gives (x, 1) and the right one's (1, z), with x and z as
// fractions of the width and length.
Vec2 FaceUv(Face face, Vec2 uv) {
    switch (face) {
        case Face::Front: return {1 - uv.x, uv.y};
        case Face::Right: return {uv.y, uv.x};
        case Face::Back: return {uv.x, 1 - uv.y};
        case Face::Left: return {1 - uv.y, 1 - uv.x};
        default: return uv;
    }
}

/// A grid of `cells` centred on the origin, whose edges are `across` and `along`.
MeshPtr SurfaceMesh(Face face, Vec3 normal, Vec3 across, Vec3 along, Int2 cells) {
    auto mesh = std::make_shared<Mesh>();
    // Relies on the order in which the loops add vertices. A grid of 2 by 1 cells has 6 of them,
    // and index(1, 0) is 2.
    const auto index = [&](int i, int j) { return static_cast<std::uint32_t>(i * (cells.y + 1) + j); };
    for (int i = 0; i <= cells.x; ++i)
        for (int j = 0; j <= cells.y; ++j) {
            const Vec2 uv = Vec2(i, j) / Vec2(cells);
            mesh->vertices.push_back({across * (uv.x - 0.5f) + along * (uv.y - 0.5f), normal, FaceUv(face, uv)});
            // The last row and column only close the grid; no cell starts there.
            if (i == cells.x || j == cells.y) continue;
            mesh->indices.insert(mesh->indices.end(), {index(i, j), index(i, j + 1), index(i + 1, j), index(i, j + 1),
                                                       index(i + 1, j + 1), index(i + 1, j)});
        }
    return mesh;
}

// Height is left out, so stacking tiles on ground already covered doesn't rebuild the water.
bool SameGround(const Bounds& a, const Bounds& b) {
    return a.min.x == b.min.x && a.min.z == b.min.z && a.max.x == b.max.x && a.max.z == b.max.z;
}

}  // namespace

Vec3 SimpleMeshGenerator::SurfaceCenter() const { return Owner().Position() + CenterOffset; }

void SimpleMeshGenerator::OnEnable() {
    // Minimum size and offsets are measured from here, so it is recorded before a tile event can
    // arrive.
    StartingCenter = Owner().Position();
    RegenerateWater();
    const auto setChanged = [this](auto&&...) { UpdateWater(false); };
    Listen(TilePlacementSystem::OnTilePlaceOperationCompleteEvent, setChanged);
    Listen(TilePlacementSystem::OnTileRemoveOperationCompleteEvent, setChanged);
}

void SimpleMeshGenerator::OnDisable() { SceneLighting::water = {}; }

void SimpleMeshGenerator::ToggleWaterBorder() {
    _hasWaterBorder = !_hasWaterBorder;
    // The tiles haven't changed, so without the flag the comparison of bounds would skip the
    // rebuild.
    UpdateWater(true);
}

void SimpleMeshGenerator::UpdateWater(bool borderUpdate) {
    if (TilePlacementSystem::TileCount() == 0) {
        // Forgetting the bounds makes the next tile rebuild the water even where the last one
        // stood.
        previousBounds.reset();
        return RegenerateWater({MinimumDimension, Dimensions.y, MinimumDimension}, Vec3(0));
    }
    const Bounds corners = TilePlacementSystem::TileBounds();
    if (!borderUpdate && previousBounds && SameGround(*previousBounds, corners)) return;
    previousBounds = corners;

    const float margin = _hasWaterBorder ? Border / 2 : 0;
    // The box covers both the minimum square around the start and the tiles, whose upper bound is
    // extended by one voxel. With the start at 0, a minimum of 30, tile bounds from 0 to 27 and
    // the border on, x runs from min(-15, -3) = -15 to max(15, 33) = 33: a width of 48 and an
    // offset of 9.
    const Bounds box{glm::min(StartingCenter - MinimumDimension / 2, corners.min - margin),
                     glm::max(StartingCenter + MinimumDimension / 2, corners.max + Voxel + margin)};
    const Vec3 center(box.Center().x, Owner().Position().y, box.Center().z);
    RegenerateWater({box.Size().x, Dimensions.y, box.Size().z}, center - StartingCenter);
}

void SimpleMeshGenerator::RegenerateWater(Vec3 dimensions, Vec3 offset) {
    CenterOffset = offset;
    // Depth isn't retracted. Callers pass the current depth back in, so it would shrink with each
    // rebuild.
    Dimensions = dimensions - Vec3(EdgeRetraction, 0, EdgeRetraction);
    _resolution = CalculatedResolution(dimensions);
    RegenerateWater();
    // Comes last, because the container takes its measures from the size and offset set above.
    if (_containerGenerator) _containerGenerator->RegenerateContainer();
}

void SimpleMeshGenerator::RegenerateWater() {
    for (Object* child : Owner().Children()) child->Destroy();
    GenerateWater();
}

// Moves one side and leaves the opposite one in place. Two voxels to the right add 6 to the width
// and 3 to the centre, so the left edge stays where it was. A negative count draws the side in.
void SimpleMeshGenerator::RecalculateWaterBounds(Vec3 side, float voxels) {
    const Vec3 dimensions = Dimensions + glm::abs(side) * (voxels * Voxel);
    // A step that would leave no water across turns it inside out; the water keeps its last side instead.
    if (dimensions.x <= 0 || dimensions.z <= 0) return;
    Dimensions = dimensions;
    CenterOffset += side * (voxels * Voxel / 2);
    _resolution = CalculatedResolution(Dimensions);
    RegenerateWater();
}

Int3 SimpleMeshGenerator::CalculatedResolution(Vec3 dimensions) const {
    return {std::floor(dimensions.x * _resolutionCoefficient), 1, std::floor(dimensions.z * _resolutionCoefficient)};
}

void SimpleMeshGenerator::GenerateWater() {
    // Surface coordinates run from 0 to 1 at any size, so the scale grows with the water: 30 units
    // at a _textureScale of 10 give 3.
    if (_waterSurfaceMaterial) _waterSurfaceMaterial->textureScale = Vec2(Dimensions.x, Dimensions.z) / _textureScale;
    const Bounds box = Bounds::Around(SurfaceCenter() + Axis::Down * (Dimensions.y / 2), Dimensions);
    const auto middleOf = [&](Vec3 side) { return box.Center() + side * box.Extents(); };
    const auto addSide = [&](const char* name, Face face, Vec3 normal, Vec3 right) {
        AddFace(name, face, middleOf(normal), normal, right, _waterSidesMaterial);
    };
    AddFace("Water Surface", Face::Top, middleOf(Axis::Up), Axis::Up, Axis::Right, _waterSurfaceMaterial);
    // The floor's normal points up, into the water, unlike those of the sides, which point
    // outward.
    AddFace("Water Bottom", Face::Bottom, middleOf(Axis::Down), Axis::Up, Axis::Right, _waterFloorMaterial);
    addSide("Forward Face", Face::Front, Axis::Forward, Axis::Left);
    addSide("Right Face", Face::Right, Axis::Right, Axis::Forward);
    addSide("Back Face", Face::Back, Axis::Back, Axis::Right);
    addSide("Left Face", Face::Left, Axis::Left, Axis::Back);
    SceneLighting::water = box;
}

void SimpleMeshGenerator::AddFace(const char* name, Face face, Vec3 position, Vec3 normal, Vec3 right,
                                  const std::optional<Material>& material) {
    // This is the world's up for the four sides, and forward for the surface and the floor.
    const Vec3 up = glm::cross(right, normal);
    // Picks the resolution along an axis, whichever way it points: with (15, 1, 10) the left face
    // gets 10 by 1 cells. The least is 1, since rounding down can give 0 and the mesh divides by
    // the count.
    const auto cellsAlong = [&](Vec3 axis) { return std::max(1.f, std::abs(glm::dot(axis, Vec3(_resolution)))); };
    Object& object = Owner().AddChild(name).SetPosition(position);
    object.Add<MeshRenderer>(
        SurfaceMesh(face, normal, right * Dimensions, up * Dimensions, {cellsAlong(right), cellsAlong(up)}),
        material.value_or(_defaultMeshMaterial));
}

}  // namespace hamletry
