#pragma once

#include "engine/render/camera.h"

namespace hamletry {

/// Chooses the layers whose colliders hear of the pointer.
class CameraManager : public Component {
public:
    Ref<Camera> cameraComponentMain;
    LayerMask eventMaskLayers = Layers::All;

private:
    void OnCreate() override { cameraComponentMain->eventMask = eventMaskLayers; }
};

}  // namespace hamletry
