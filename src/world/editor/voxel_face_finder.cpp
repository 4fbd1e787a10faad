#include "world/editor/voxel_face_finder.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "world/editor/tile_piece.h"

namespace hamletry {

std::optional<RayHit> VoxelFaceFinder::GetHitUnderCursor(const Camera& camera, Vec2 screenPosition,
                                                         const VoxelMesher& mesher) {
    const Ref<Object> surface = mesher.TempMeshInstance();
    if (!surface || !camera.PixelRect().Contains(screenPosition)) return std::nullopt;
    return mesher.Raycast(camera.ScreenPointToRay(screenPosition));
}

std::optional<FaceData> VoxelFaceFinder::GetFaceForClick(const Camera& camera, Vec2 screenPosition,
                                                         const VoxelMesher& mesher) {
    const Ref<Object> surface = mesher.TempMeshInstance();
    if (!surface || !camera.PixelRect().Contains(screenPosition)) return std::nullopt;
    const auto hit = GetHitUnderCursor(camera, screenPosition, mesher);
    std::optional<FaceData> face;
    if (hit) {
        face = mesher.GetFaceDataForTriIndex(hit->triangleIndex);
        // Tools compare the normal with the axes exactly.
        face->hitNormal = glm::round(hit->normal * 1024.f) / 1024.f;
        face->hitPoint = hit->point;
    }
    // A piece drawn for a tile in front of the mesh, such as its roof against the sky, picks the face of that tile.
    // One seen from within is not seen at all.
    const Ray ray = camera.ScreenPointToRay(screenPosition);
    for (const RayHit& nearer :
         Physics::RaycastAll(ray, ~Layers::Mask(surface->layer), hit ? hit->distance : Physics::Unlimited)) {
        if (nearer.collider->WorldBounds().Contains(ray.origin)) continue;
        if (auto pieceFace = TilePiece::FaceFor(nearer, face)) return pieceFace;
    }
    return face;
}

}  // namespace hamletry
