#pragma once

#include "content/kit/model.h"

namespace hamletry {

/// The same surface in fewer triangles: flat faces of one paint are joined wherever they make a convex face together.
Model Simplified(const Model& model);

}  // namespace hamletry
