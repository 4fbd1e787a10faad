#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace hamletry {

/// Shows its own object and one list while it hides another, or the other way round.
class ToggleObjects : public Component {
public:
    bool showObjects = false;
    std::vector<Ref<Object>> objectsShow, objectsHide;

    void ShowObjects() { Apply(true); }
    void HideObjects() { Apply(false); }
    void Toggle() { Apply(!showObjects); }

private:
    void OnCreate() override { Apply(showObjects); }
    void Apply(bool show);
};

}  // namespace hamletry
