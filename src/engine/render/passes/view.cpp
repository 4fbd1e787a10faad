/*
 * Decides what a view can leave undrawn, by layer, grain distance, facing and frustum, testing
 * boxes only and keeping doubtful ones.
 */
#include "engine/render/passes/view.h"

#include <algorithm>

#include "engine/render/pieces/batch.h"

namespace hamletry {
namespace {

// For the direction (1, -1, 0) this is the corner (max.x, min.y, min.z).
Vec3 FarthestAlong(const Bounds& bounds, Vec3 direction) {
    return glm::mix(bounds.min, bounds.max, glm::greaterThan(direction, Vec3(0)));
}

}  // namespace

View::View(const Mat4& worldToClip, Vec4 eye) : worldToClip(worldToClip), eye(eye) {
    // Each plane restates a clip limit: x >= -w becomes row 3 + row 0 >= 0.
    const Mat4 rows = glm::transpose(worldToClip);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool View::Sees(const Batch& batch) const {
    const Bounds& bounds = batch.GetBounds();
    const Vec3 facing = batch.key.facing;
    if (!(layers & Layers::Mask(batch.key.style.layer))) return false;
    if (batch.key.grain == Batch::Grain::Medium && DistanceTo(bounds) >= mediumDistance) return false;
    if (batch.key.grain == Batch::Grain::Fine && DistanceTo(bounds) >= fineDistance) return false;
    // Tests the rearmost corner against the facing: if the eye is behind even that, every triangle
    // is turned away.
    return glm::dot(facing, Vec3(eye) - FarthestAlong(bounds, -facing) * eye.w) >= 0 && Sees(bounds);
}

bool View::Sees(const Bounds& bounds) const {
    return std::ranges::all_of(planes,
                               [&](Vec4 plane) { return glm::dot(plane, Vec4(FarthestAlong(bounds, plane), 1)) >= 0; });
}

float View::DistanceTo(const Bounds& bounds) const {
    return glm::distance(Vec3(eye), glm::clamp(Vec3(eye), bounds.min, bounds.max));
}

}  // namespace hamletry
