#pragma once

#include "engine/scene/component.h"

namespace hamletry {

/// Keeps one of the `QualitySettings` on for as long as its object is active.
class QualitySwitch : public Component {
public:
    explicit QualitySwitch(bool& feature) : feature(feature) {}

private:
    void OnEnable() override { feature = true; }
    void OnDisable() override { feature = false; }

    bool& feature;
};

}  // namespace hamletry
