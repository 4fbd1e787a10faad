#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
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
///
/// Its triangles are numbered as one list: the faces of the voxels, x outermost, then y, then z, each in the order
/// forward, back, right, left, up, down, and then the floor. Each slice of one x is a collider of its own, so that a
/// change of a cell makes again only the slices that it touches, however tall the town.
class VoxelMesher {
public:
    using FaceData = hamletry::FaceData;

    /// With a material the surface is also drawn.
    void CreateMeshedVoxels(const VoxelGrid& map, Vec3 tileDimensions, const std::optional<Material>& material,
                            const std::optional<Material>& wallsMaterial, const Object& targetTransform, int layerIndex,
                            Int3 editableAreaBias = Int3(0), std::optional<Int3> editableAreaSize = {});
    /// Notes that a cell of the grid has changed, so that the next regeneration makes its faces and its neighbours'.
    void CellChanged(Int3 cell);
    /// Makes again the faces round the cells changed since the last time, or all of them when no change was noted or
    /// the area is another. Renumbers the triangles.
    void RegenerateMeshedVoxels(const VoxelGrid& map, Vec3 tileDimensions, Int3 editableAreaBias = Int3(0),
                                std::optional<Int3> editableAreaSize = {});
    /// Throws `std::out_of_range` for a triangle that the mesh does not have.
    FaceData GetFaceDataForTriIndex(int triangleIndex) const;
    /// The nearest front face along the ray, with its triangle's number in the whole surface.
    std::optional<RayHit> Raycast(const Ray& ray) const;
    /// The whole surface as one mesh, in the space of `TempMeshInstance`, its triangles numbered as above.
    std::shared_ptr<Mesh> WholeMesh() const;
    void ChangeMaterials(const Material& material, const Material& wallsMaterial);
    void DestroyMeshedVoxels();

    /// The object that carries the colliders, one on each of its children.
    Ref<Object> TempMeshInstance() const { return tempObject; }

private:
    struct Quad {
        Int3 voxel, facing;
    };
    /// A slice of the surface with its own collider. Quad n is made of its triangles 2n and 2n + 1.
    struct Piece {
        std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
        std::vector<Quad> quads;
        Ref<Object> object;
    };

    void MakePieces();
    void GenerateSlab(const VoxelGrid& map, int x);
    void GenerateFloor();
    void GenerateFacesForQuad(Piece& piece, const std::array<Vec3, 4>& corners, Quad quad) const;
    void Refresh(Piece& piece) const;

    std::vector<Piece> pieces;        ///< One for each x of the area, then the floor.
    std::vector<int> firstTriangles;  ///< Of each piece in the whole surface, and the number of all at the end.
    std::vector<bool> stale;          ///< Of each slice of one x.
    bool anyStale = false;
    Int3 bias{0}, size{0};
    Vec3 tileSize{1};
    std::optional<Material> faceMaterial, floorMaterial;
    Ref<Object> tempObject;
};

}  // namespace Quarrow
}  // namespace Fenwarrick
}  // namespace hamletry
