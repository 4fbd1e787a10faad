#pragma once

#include "engine/scene/object.h"

namespace hamletry {

/// Brings the camera in front of whatever stands between it and the point that it looks at.
class CameraCollision : public Component {
public:
    Ref<Object> cameraMovementTransform;
    LayerMask collisionLayer = 0;
    float smoothTime = 0.3f;
    float collisionOffset = 0.2f;

private:
    void OnLateUpdate() override;

    Vec3 currentVelocity{0};
};

}  // namespace hamletry
