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
    for (Vec3& corner : corners) corner = glm::round(rotation * corner) / 2.f;
    return {delta, corners};
}

const VoxelNeighbour voxelNeighbours[] = {Towards(Dir::Forward, NoRotation),    Towards(Dir::Back, Yaw(180)),
                                          Towards(Dir::Right, Yaw(90)),         Towards(Dir::Left, Yaw(-90)),
                                          Towards(Dir::Up, Euler({-90, 0, 0})), Towards(Dir::Down, Euler({90, 0, 0}))};

const Corners floorCorners{Vec3(-.5f, -.5f, -.5f), Vec3(-.5f, -.5f, .5f), Vec3(.5f, -.5f, -.5f), Vec3(.5f, -.5f, .5f)};

Corners Around(Int3 cell, Corners corners) {
    for (Vec3& corner : corners) corner += Vec3(cell);
    return corners;
}

}  // namespace

void VoxelMesher::CreateMeshedVoxels(const VoxelGrid& map, Vec3 tileDimensions, const std::optional<Material>& material,
                                     const std::optional<Material>& wallsMaterial, const Object& targetTransform,
                                     int layerIndex, Int3 editableAreaBias, std::optional<Int3> editableAreaSize) {
    mesh = std::make_shared<Mesh>();
    tempObject = Object::Create("Picking mesh")
                     .SetLocalPosition(targetTransform.TransformPoint(tileDimensions / 2.f))
                     .SetLocalScale(targetTransform.LocalScale())
                     .SetLocalRotation(targetTransform.Rotation());
    tempObject->layer = layerIndex;
    tempObject->Add<MeshCollider>();
    if (material) tempObject->Add<MeshRenderer>().SetMaterials({*material, wallsMaterial.value_or(*material)});
    RegenerateMeshedVoxels(map, tileDimensions, editableAreaBias, editableAreaSize);
}

void VoxelMesher::RegenerateMeshedVoxels(const VoxelGrid& map, Vec3 tileDimensions, Int3 editableAreaBias,
                                         std::optional<Int3> editableAreaSize) {
    GenerateAndPopulateMeshedVoxels(map, tileDimensions, editableAreaBias,
                                    editableAreaSize.value_or(map.Dimensions() - editableAreaBias));
    tempObject->Get<MeshCollider>()->SetMesh(mesh);
    if (auto* renderer = tempObject->Get<MeshRenderer>()) renderer->SetMesh(mesh);
}

void VoxelMesher::GenerateAndPopulateMeshedVoxels(const VoxelGrid& map, Vec3 tileDimensions, Int3 bias, Int3 size) {
    quads.clear();
    mesh->vertices.clear();
    mesh->indices.clear();
    const Int3 end = bias + size;
    for (Int3 cell = bias; cell.x < end.x; ++cell.x) {
        for (cell.y = bias.y; cell.y < end.y; ++cell.y) {
            for (cell.z = bias.z; cell.z < end.z; ++cell.z) {
                if (!map.Get(cell)) continue;
                for (const auto& [delta, corners] : voxelNeighbours)
                    if (!map.Get(cell + delta))
                        GenerateFacesForQuad(Around(cell, corners), tileDimensions, {cell, cell + delta});
            }
        }
    }
    const auto faceIndices = static_cast<std::uint32_t>(mesh->indices.size());
    for (Int3 ground = bias; ground.x < end.x; ++ground.x)
        for (ground.z = bias.z; ground.z < end.z; ++ground.z)
            GenerateFacesForQuad(Around(ground, floorCorners), tileDimensions, {ground + Dir::Down, ground});
    mesh->subMeshes = {{0, faceIndices}, {faceIndices, static_cast<std::uint32_t>(mesh->indices.size()) - faceIndices}};
}

void VoxelMesher::GenerateFacesForQuad(const Corners& corners, Vec3 tileDimensions, Quad quad) {
    const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
    for (int i = 0; i < 4; ++i)
        mesh->vertices.push_back({corners[i] * tileDimensions, Vec3(quad.facing - quad.voxel), Vec2(i % 2, i / 2)});
    for (const std::uint32_t corner : {0, 1, 2, 3, 2, 1}) mesh->indices.push_back(first + corner);
    quads.push_back(quad);
}

FaceData VoxelMesher::GetFaceDataForTriIndex(int triangleIndex) const {
    const auto triangleCount = 2 * std::ssize(quads);
    if (triangleIndex < 0 || triangleIndex >= triangleCount)
        throw std::out_of_range(
            fmt::format("Requested triangle index out of range. Requested {0}, the tri to voxel map size is {1}",
                        triangleIndex, triangleCount));
    const Quad& quad = quads[triangleIndex / 2];
    return {quad.voxel, quad.facing};
}

void VoxelMesher::ChangeMaterials(const Material& material, const Material& wallsMaterial) {
    if (auto* renderer = tempObject ? tempObject->Get<MeshRenderer>() : nullptr)
        renderer->SetMaterials({material, wallsMaterial});
}

void VoxelMesher::DestroyMeshedVoxels() {
    if (tempObject) {
        tempObject->SetActive(false);
        tempObject->Destroy();
    }
    *this = {};
}

}  // namespace hamletry
