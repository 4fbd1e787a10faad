#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "world/editor/face_data.h"
#include "world/editor/voxel_grid.h"

namespace hamletry {
inline namespace Fenwarrick {
inline namespace Quarrow {

/// Builds the invisible surface that the cursor's ray hits: a quad for every open face of a filled voxel of the
/// editable area, and one for the floor of every column. Without a size the area reaches to the end of the grid.
class VoxelMesher {
public:
    using FaceData = hamletry::FaceData;

    /// With a material the surface is also drawn.
    void CreateMeshedVoxels(const VoxelGrid& map, Vec3 tileDimensions, const std::optional<Material>& material,
                            const std::optional<Material>& wallsMaterial, const Object& targetTransform, int layerIndex,
                            Int3 editableAreaBias = Int3(0), std::optional<Int3> editableAreaSize = {});
    /// Renumbers the triangles.
    void RegenerateMeshedVoxels(const VoxelGrid& map, Vec3 tileDimensions, Int3 editableAreaBias = Int3(0),
                                std::optional<Int3> editableAreaSize = {});
    /// Throws `std::out_of_range` for a triangle that the mesh does not have.
    FaceData GetFaceDataForTriIndex(int triangleIndex) const;
    void ChangeMaterials(const Material& material, const Material& wallsMaterial);
    void DestroyMeshedVoxels();

    /// The object that carries the collider.
    Ref<Object> TempMeshInstance() const { return tempObject; }

private:
    struct Quad {
        Int3 voxel, facing;
    };

    void GenerateAndPopulateMeshedVoxels(const VoxelGrid& map, Vec3 tileDimensions, Int3 bias, Int3 size);
    void GenerateFacesForQuad(const std::array<Vec3, 4>& corners, Vec3 tileDimensions, Quad quad);

    std::shared_ptr<Mesh> mesh;
    std::vector<Quad> quads;  ///< Quad n is made of triangles 2n and 2n + 1.
    Ref<Object> tempObject;
};

}  // namespace Quarrow
}  // namespace Fenwarrick
}  // namespace hamletry
