#pragma once

#include "engine/scene/template.h"

namespace hamletry {

/// A voxel of woodland, in one of several groves. It fits any neighbourhood, and its origin is on the ground.
Template ForestPiece();

}  // namespace hamletry
