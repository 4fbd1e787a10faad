#pragma once

#include <vector>

#include "content/people/pastimes.h"
#include "engine/scene/object.h"

namespace hamletry {

/// A place where one person uses a prop. Points are on the floor, in the space of the prop's graphics.
struct UsableSpot {
    Pastime pastime = Pastime::Admire;
    Vec3 approach{0};  ///< The middle of a free slot beside the prop, to which people walk.
    Vec3 stand{0};     ///< Where they go from there, in a straight line. People are 0.25 in radius.
    float yaw = 0;     ///< The way they face; 0 is forward.
};

/// Lets people use a prop, one at a time. `middle` is the middle of the floor of one of its slots.
/// Nothing may register a block in the two slots above it, or nobody comes unasked.
void MakeUsable(Object& graphics, Vec3 middle, const std::vector<UsableSpot>& spots);

/// A spot on each of the four sides of `middle`, approached from `approachDistance` (whole slots) away. People face the
/// middle, or turn their backs on it to sit or lean.
std::vector<UsableSpot> SpotsAround(Vec3 middle, Pastime pastime, float standDistance, float approachDistance = 1);

}  // namespace hamletry
