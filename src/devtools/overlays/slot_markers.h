#pragma once

#include <vector>

#include "devtools/overlays/grid_overlays.h"

namespace hamletry {

/// The marker of every kind of slot, wildcards included.
std::vector<DebugInfo> SlotMarkers();

}  // namespace hamletry
