#pragma once

#include "engine/core/math.h"

namespace hamletry {

class TableEnvironment;

/// The water on its bed of sand, in a glass tank on a brass stand. `floorCenter` is the middle of the bed.
void AddTank(Vec3 floorCenter, TableEnvironment& table);

}  // namespace hamletry
