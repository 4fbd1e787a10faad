#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace hamletry {

/// Puts the tool down and hides some objects, showing its own instead, until the next click.
class HideObjectsAndWait : public Component {
public:
    bool isActivated = false;
    std::vector<Ref<Object>> objectsToDisactivate;

    void HideComponents();
    void ShowComponents() { Apply(false); }

private:
    void OnCreate() override { isActivated ? HideComponents() : ShowComponents(); }
    void OnUpdate() override;
    void Apply(bool activated);
};

}  // namespace hamletry
