#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "world/editor/voxel_mesher.h"

namespace hamletry {

class Camera;

/// Finds the picking mesh under a point of the screen. No other collider hides it.
struct VoxelFaceFinder {
    static std::optional<RayHit> GetHitUnderCursor(const Camera& camera, Vec2 screenPosition,
                                                   const VoxelMesher& mesher);
    static std::optional<FaceData> GetFaceForClick(const Camera& camera, Vec2 screenPosition,
                                                   const VoxelMesher& mesher);
};

}  // namespace hamletry
