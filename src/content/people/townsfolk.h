#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace hamletry {

/// One character template for each of the `Figures()`, in their order.
const std::vector<Template>& Townsfolk();

}  // namespace hamletry
