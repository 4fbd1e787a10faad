/*
 * Turns the filled cells of a grid into quads, split over one piece for each x and a last one for
 * the floor, and maps a hit triangle back to its quad. `CreateMeshedVoxels` comes first, since it
 * makes the parent object and the pieces that the other steps write into. After that `CellChanged`
 * marks slabs, and `RegenerateMeshedVoxels` rebuilds them and recounts `firstTriangles`, on which
 * `Raycast` and `GetFaceDataForTriIndex` both rely. Between a change of the grid and the
 * regeneration the colliders still have the old shape.
 */
#include "world/editor/voxel_mesher.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace hamletry {
namespace {

using Corners = std::array<Vec3, 4>;

struct VoxelNeighbour {
    Int3 coordinateDelta;
    Corners corners;  ///< Of the face towards it, from the voxel's centre.
};

VoxelNeighbour Towards(Int3 delta, Quat rotation) {
    Corners corners{Vec3(-1, -1, 1), Vec3(1, -1, 1), Vec3(-1, 1, 1), Vec3(1, 1, 1)};
    // Rounding removes the rotation's error while the corners are still whole numbers; halving
    // then gives exactly ±0.5, so that the edges of neighbouring quads coincide.
    for (Vec3& corner : corners) corner = glm::round(rotation * corner) / 2.f;
    return {delta, corners};
}

const VoxelNeighbour voxelNeighbours[] = {Towards(Dir::Forward, NoRotation),    Towards(Dir::Back, Yaw(180)),
                                          Towards(Dir::Right, Yaw(90)),         Towards(Dir::Left, Yaw(-90)),
                                          Towards(Dir::Up, Euler({-90, 0, 0})), Towards(Dir::Down, Euler({90, 0, 0}))};

// On the bottom of the cell and wound to face up: from corner 0 the edges run along +z and +x,
// whose cross product is +y.
const Corners floorCorners{Vec3(-.5f, -.5f, -.5f), Vec3(-.5f, -.5f, .5f), Vec3(.5f, -.5f, -.5f), Vec3(.5f, -.5f, .5f)};

Corners Around(Int3 cell, Corners corners) {
    for (Vec3& corner : corners) corner += Vec3(cell);
    return corners;
}

}  // namespace

void VoxelMesher::CreateMeshedVoxels(const VoxelGrid& map, Vec3 tileDimensions, const std::optional<Material>& material,
                                     const std::optional<Material>& wallsMaterial, const Object& targetTransform,
                                     int layerIndex, Int3 editableAreaBias, std::optional<Int3> editableAreaSize) {
    bias = editableAreaBias;
    size = editableAreaSize.value_or(map.Dimensions() - editableAreaBias);
    tileSize = tileDimensions;
    // The quads are built round whole coordinates, so the half-tile shift brings them over their
    // voxels: with a tile of 2, cell 3 spans 5 to 7 in the mesh and 6 to 8 after the shift.
    tempObject = Object::Create("Picking mesh")
                     .SetLocalPosition(targetTransform.TransformPoint(tileDimensions / 2.f))
                     .SetLocalScale(targetTransform.LocalScale())
                     .SetLocalRotation(targetTransform.Rotation());
    tempObject->layer = layerIndex;
    faceMaterial = material;
    floorMaterial = wallsMaterial ? wallsMaterial : material;
    MakePieces();
    RegenerateMeshedVoxels(map, tileDimensions, bias, size);
}

void VoxelMesher::MakePieces() {
    for (const Piece& piece : pieces) piece.object->Destroy();
    pieces.clear();
    // The loop includes `size.x` itself: that extra piece is the floor, which the other methods
    // reach as `pieces.back()`.
    for (int x = 0; x <= size.x; ++x) {
        Piece& piece = pieces.emplace_back();
        piece.object = tempObject->AddChild(x < size.x ? "Slice" : "Floor");
        piece.object->layer = tempObject->layer;
        piece.object->Add<MeshCollider>();
        const auto& material = x < size.x ? faceMaterial : floorMaterial;
        if (material) piece.object->Add<MeshRenderer>().SetMaterials({*material});
    }
    // The new pieces are empty, so each slab is due in the regeneration that has to follow.
    stale.assign(static_cast<std::size_t>(size.x), true);
    anyStale = true;
}

// The neighbours in x own faces that open or close with this cell, so their slabs are marked too;
// neighbours in y and z share its slab. With a bias of 2, cell x 5 marks slabs 2, 3 and 4.
void VoxelMesher::CellChanged(Int3 cell) {
    for (int x = cell.x - 1; x <= cell.x + 1; ++x) {
        const int slab = x - bias.x;
        if (slab < 0 || slab >= std::ssize(stale)) continue;
        stale[static_cast<std::size_t>(slab)] = true;
        anyStale = true;
    }
}

void VoxelMesher::RegenerateMeshedVoxels(const VoxelGrid& map, Vec3 tileDimensions, Int3 editableAreaBias,
                                         std::optional<Int3> editableAreaSize) {
    const Int3 area = editableAreaSize.value_or(map.Dimensions() - editableAreaBias);
    // Compared before the fields below take the new values. When no slab is marked, everything is
    // rebuilt, which covers a grid that was changed without `CellChanged`.
    const bool anew = editableAreaBias != bias || area != size || tileDimensions != tileSize || !anyStale;
    const bool wider = area.x != size.x;
    bias = editableAreaBias;
    size = area;
    tileSize = tileDimensions;
    // `MakePieces` counts by `size`, so that has to be the new one by now. A narrower area also
    // passes this test.
    if (wider) MakePieces();
    for (int x = 0; x < size.x; ++x)
        if (anew || stale[static_cast<std::size_t>(x)]) GenerateSlab(map, x);
    // The floor does not depend on which cells are filled, so edits leave it alone; fresh pieces
    // are recognised by its empty list.
    if (anew || pieces.back().quads.empty()) GenerateFloor();
    stale.assign(stale.size(), false);
    anyStale = false;
    firstTriangles.assign(1, 0);
    // Running totals with two triangles to a quad: slabs of 3 and 0 quads and a floor of 4 give 0,
    // 6, 6, 14.
    for (const Piece& piece : pieces) firstTriangles.push_back(firstTriangles.back() + 2 * std::ssize(piece.quads));
}

void VoxelMesher::GenerateSlab(const VoxelGrid& map, int x) {
    Piece& piece = pieces[static_cast<std::size_t>(x)];
    piece.quads.clear();
    piece.mesh->vertices.clear();
    piece.mesh->indices.clear();
    const Int3 end = bias + size;
    for (Int3 cell(bias.x + x, bias.y, bias.z); cell.y < end.y; ++cell.y) {
        for (cell.z = bias.z; cell.z < end.z; ++cell.z) {
            if (!map.Get(cell)) continue;
            // Neighbours are looked up in the whole grid: a filled cell just outside the area
            // still hides a face, while beyond the grid `Get` returns 0 and the face is open.
            for (const auto& [delta, corners] : voxelNeighbours)
                if (!map.Get(cell + delta)) GenerateFacesForQuad(piece, Around(cell, corners), {cell, cell + delta});
        }
    }
    Refresh(piece);
}

// Each quad names the cell below the ground as its voxel, so a hit on the floor reads like the top
// of a voxel at `bias.y` − 1.
void VoxelMesher::GenerateFloor() {
    Piece& floor = pieces.back();
    floor.quads.clear();
    floor.mesh->vertices.clear();
    floor.mesh->indices.clear();
    const Int3 end = bias + size;
    for (Int3 ground = bias; ground.x < end.x; ++ground.x)
        for (ground.z = bias.z; ground.z < end.z; ++ground.z)
            GenerateFacesForQuad(floor, Around(ground, floorCorners), {ground + Dir::Down, ground});
    Refresh(floor);
}

void VoxelMesher::GenerateFacesForQuad(Piece& piece, const Corners& corners, Quad quad) const {
    Mesh& mesh = *piece.mesh;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int i = 0; i < 4; ++i)
        mesh.vertices.push_back({corners[i] * tileSize, Vec3(quad.facing - quad.voxel), Vec2(i % 2, i / 2)});
    // Both triangles wind the same way, so they face the same side. They go in together with one
    // `Quad`, because the lookup divides triangle numbers by two.
    for (const std::uint32_t corner : {0, 1, 2, 3, 2, 1}) mesh.indices.push_back(first + corner);
    piece.quads.push_back(quad);
}

/// Ray casts and pictures see the new triangles at once.
void VoxelMesher::Refresh(Piece& piece) const {
    piece.object->Get<MeshCollider>()->SetMesh(piece.mesh);
    if (auto* renderer = piece.object->Get<MeshRenderer>()) renderer->SetMesh(piece.mesh);
}

FaceData VoxelMesher::GetFaceDataForTriIndex(int triangleIndex) const {
    const int triangleCount = firstTriangles.empty() ? 0 : firstTriangles.back();
    if (triangleIndex < 0 || triangleIndex >= triangleCount)
        throw std::out_of_range(
            fmt::format("Requested triangle index out of range. Requested {0}, the tri to voxel map size is {1}",
                        triangleIndex, triangleCount));
    // The search steps past empty pieces. With 0, 6, 6, 14, triangle 9 stops at 14, which gives
    // piece 2, and (9 − 6) / 2 is its quad 1.
    const auto next = std::ranges::upper_bound(firstTriangles, triangleIndex);
    const auto piece = static_cast<std::size_t>(next - firstTriangles.begin() - 1);
    const Quad& quad = pieces[piece].quads[static_cast<std::size_t>((triangleIndex - *(next - 1)) / 2)];
    return {quad.voxel, quad.facing};
}

std::optional<RayHit> VoxelMesher::Raycast(const Ray& ray) const {
    std::optional<RayHit> nearest;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].quads.empty()) continue;
        auto hit = pieces[i].object->Get<MeshCollider>()->Raycast(ray);
        // On a tie the triangle that comes first in the whole surface wins, as in one mesh.
        if (!hit || (nearest && nearest->distance <= hit->distance)) continue;
        // The collider numbers triangles from 0 within its own piece.
        hit->triangleIndex += firstTriangles[i];
        nearest = hit;
    }
    return nearest;
}

std::shared_ptr<Mesh> VoxelMesher::WholeMesh() const {
    auto whole = std::make_shared<Mesh>();
    std::uint32_t faceIndices = 0;
    for (const Piece& piece : pieces) {
        // Taken just before the floor is appended, so the first sub-mesh holds the slabs and the
        // second the floor. With 3 slab quads and 4 floor quads they are {0, 18} and {18, 24}.
        if (&piece == &pieces.back()) faceIndices = static_cast<std::uint32_t>(whole->indices.size());
        const auto first = static_cast<std::uint32_t>(whole->vertices.size());
        whole->vertices.insert(whole->vertices.end(), piece.mesh->vertices.begin(), piece.mesh->vertices.end());
        for (const std::uint32_t index : piece.mesh->indices) whole->indices.push_back(first + index);
    }
    const auto allIndices = static_cast<std::uint32_t>(whole->indices.size());
    whole->subMeshes = {{0, faceIndices}, {faceIndices, allIndices - faceIndices}};
    return whole;
}

// A piece made without a material has no renderer and is passed over. The materials are also kept
// for pieces that `MakePieces` creates later.
void VoxelMesher::ChangeMaterials(const Material& material, const Material& wallsMaterial) {
    for (const Piece& piece : pieces)
        if (auto* renderer = piece.object ? piece.object->Get<MeshRenderer>() : nullptr)
            renderer->SetMaterials({&piece == &pieces.back() ? wallsMaterial : material});
    faceMaterial = material;
    floorMaterial = wallsMaterial;
}

// Afterwards `Raycast` finds nothing and each triangle index is out of range, until
// `CreateMeshedVoxels` runs again.
void VoxelMesher::DestroyMeshedVoxels() {
    if (tempObject) {
        tempObject->SetActive(false);
        tempObject->Destroy();
    }
    *this = {};
}

}  // namespace hamletry
