#pragma once

#include <string_view>

#include "content/tiles/corner_style.h"

namespace hamletry {

/// What is seen of the eight half voxels round a corner point, which is the origin. The configuration has a '1' for
/// each filled voxel, in the order of the corner table.
Model CornerModel(const CornerStyle& style, std::string_view configuration);

}  // namespace hamletry
