#pragma once

#include "engine/core/math.h"

namespace hamletry {

/// The way the afternoon sun shines, and the moon after it.
Quat SunRotation();

/// The room around the table, far out of focus, with its light by day and by night.
void AddDayAndNight();

}  // namespace hamletry
