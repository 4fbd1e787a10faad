#pragma once

#include "engine/render/camera.h"

namespace hamletry {

using FloatValueEvent = Event<float>;

/// Announces the main camera's aspect ratio in the first frame, and whenever it changes.
class AspectRatioTracker : public Component {
public:
    FloatValueEvent onAspectRatioChanged;

private:
    void OnStart() override { main_camera = Camera::Main(); }
    void OnUpdate() override {
        const float aspect = main_camera->Aspect();
        if (std::exchange(currentAspect, aspect) != aspect) onAspectRatioChanged.Raise(aspect);
    }

    Ref<Camera> main_camera;
    float currentAspect = 0;
};

}  // namespace hamletry
