#pragma once

#include <array>

#include "engine/render/gl/target.h"
#include "engine/scene/layers.h"

namespace hamletry {

class Batch;

/// One way of looking at the scene.
class View {
public:
    /// `eye` is a place (w = 1), or the direction from which parallel rays come (w = 0).
    View(const Mat4& worldToClip, Vec4 eye);

    Mat4 worldToClip;
    Vec4 eye;
    gl::Region region;  ///< The pixels of the target that it fills.
    LayerMask layers = Layers::All;
    float mediumDistance = 1e9, fineDistance = 1e9;  ///< Triangles of these grains are left out beyond them.

    /// False when none of the batch can show.
    bool Sees(const Batch& batch) const;
    bool Sees(const Bounds& bounds) const;
    float DistanceTo(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace hamletry
