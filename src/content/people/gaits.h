#pragma once

#include "engine/animation/animator_controller.h"

namespace hamletry {

/// The seconds for one slot of a walk, to which the gaits are timed.
constexpr float StrideDuration = 0.6f;

/// How townsfolk appear, stand, walk and climb, with the placeholders for a prop's clips.
const AnimatorControllerPtr& TownsfolkController();

}  // namespace hamletry
