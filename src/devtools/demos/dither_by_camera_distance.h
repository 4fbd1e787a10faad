#pragma once

#include "engine/scene/component.h"

namespace hamletry {

/// Dissolves the meshes on and under its object by their distance from the main camera.
/// The pattern takes the place of their textures, so they need UVs.
class DitherByCameraDistance : public Component {
public:
    /// The threshold right at the camera, and 1000 units away. Nothing shows at 0, and everything at 1.
    float MinDistance = 0, MaxDistance = 0;
    float DitherSize = 0.1f;  ///< The edge of one dot of the pattern, in UV units.

    float Threshold() const;

private:
    void OnUpdate() override;
};

}  // namespace hamletry
