#pragma once

#include "interface/utilities/orbit_controller.h"
#include "world/input/kestrone_inputs.h"

namespace hamletry {

/// A holder for a camera that circles a point, and that a drag with the left button turns.
OrbitController& AddOrbit(KestroneInputs& router, Vec3 center, const OrbitControllerParameters& parameters);

}  // namespace hamletry
