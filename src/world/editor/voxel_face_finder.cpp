#include "world/editor/voxel_face_finder.h"

#include "engine/render/camera.h"

namespace hamletry {

std::optional<RayHit> VoxelFaceFinder::GetHitUnderCursor(const Camera& camera, Vec2 screenPosition,
                                                         const VoxelMesher& mesher) {
    const Ref<Object> surface = mesher.TempMeshInstance();
    if (!surface || !camera.PixelRect().Contains(screenPosition)) return std::nullopt;
    return surface->Get<Collider>()->Raycast(camera.ScreenPointToRay(screenPosition));
}

std::optional<FaceData> VoxelFaceFinder::GetFaceForClick(const Camera& camera, Vec2 screenPosition,
                                                         const VoxelMesher& mesher) {
    const auto hit = GetHitUnderCursor(camera, screenPosition, mesher);
    if (!hit) return std::nullopt;
    FaceData face = mesher.GetFaceDataForTriIndex(hit->triangleIndex);
    // Tools compare the normal with the axes exactly.
    face.hitNormal = glm::round(hit->normal * 1024.f) / 1024.f;
    face.hitPoint = hit->point;
    return face;
}

}  // namespace hamletry
