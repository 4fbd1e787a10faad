#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hamletry {

/// The components that run only while their camera has the player's controls.
class CameraSystem : public Component {
public:
    std::vector<Ref<Component>> componentsToEnableWhenFocused;

    void SystemStatus(bool status) const {
        for (const auto& component : componentsToEnableWhenFocused) component->SetEnabled(status);
    }
};

}  // namespace hamletry
