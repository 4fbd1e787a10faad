#pragma once

#include "content/kit/model.h"

namespace hamletry {

/// Darkens what stands in the water or just above it, for a model whose origin is at this height.
Model Tidemarked(const Model& model, float originHeight);

}  // namespace hamletry
