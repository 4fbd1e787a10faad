#pragma once

#include "engine/scene/object.h"

namespace hamletry {

/// A cup of tea, books, paints and brushes, which tell how small the town is. They keep clear of the largest tank.
void AddTableThings(Object& table);

}  // namespace hamletry
