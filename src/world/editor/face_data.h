#pragma once

#include <optional>

#include "engine/core/math.h"

namespace hamletry {

/// An open face of a filled voxel, or a square of the floor.
struct FaceData {
    Int3 voxelCoordinate{0};        ///< The filled voxel behind the face; below the grid for the floor.
    Int3 facingVoxelCoordinate{0};  ///< The empty cell in front of it.
    std::optional<Vec3> hitNormal;  ///< Set when the face was found by a ray.
    std::optional<Vec3> hitPoint;

    /// The unit step out of the face.
    Int3 Direction() const { return facingVoxelCoordinate - voxelCoordinate; }
    bool IsSide() const { return Direction().y == 0; }
    /// A hair out of the face from the point that was hit: in the slot that the pointer is on.
    Vec3 PointOutside() const { return hitPoint.value() + 0.3f * hitNormal.value(); }
};

}  // namespace hamletry
