#pragma once

#include "content/kit/model.h"

/// Boats that lie afloat along a quay wall, tied to its mooring ring. The origin is the middle of the wall's foot.
namespace hamletry {

Model RowingBoat(Paint hull);
Model SailingBoat(Paint hull, Paint stripe);

}  // namespace hamletry
