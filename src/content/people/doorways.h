#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace hamletry {

struct DoorLeaf {
    Object& hinge;  ///< The leaf is shut while this is not turned.
    float openYaw = 90;
};

/// Makes the slot of a door's spawn point walkable, and its leaves swing for whoever comes near.
void WelcomePeople(Object& spawnPoint, const std::vector<DoorLeaf>& leaves);

}  // namespace hamletry
