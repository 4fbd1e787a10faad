#pragma once

#include <vector>

#include "engine/animation/skinned_mesh_renderer.h"

namespace hamletry {

/// The townsfolk, bound to `Skeleton()`. Saved towns know them by their place here, so new ones go at the end.
const std::vector<SkinnedMeshPtr>& Figures();

}  // namespace hamletry
