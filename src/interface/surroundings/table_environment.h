#pragma once

#include "engine/scene/object.h"

namespace hamletry {

/// The table that the tank stands on. Its top is at its object's height.
class TableEnvironment : public Component {
public:
    void SetTableHeight(float height) {
        const Vec3 position = Owner().Position();
        if (position.y != height) Owner().SetPosition({position.x, height, position.z});
    }
};

}  // namespace hamletry
