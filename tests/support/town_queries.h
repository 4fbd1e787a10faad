#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "world/grids/grid_3by3.h"
#include "world/grids/voxel_grid_3by3.h"

/// What tests ask about the open scene. Cells are listed from the bottom up, then by x, then by z.
namespace hamletry {

/// The scene's first component of a class. Throws when there is none.
template <class T>
T& The() {
    return *Ref<T>(Scene::Root().GetInChildren<T>());
}

std::vector<Int3> SlotsHolding(SlotData pattern);
std::vector<Int3> VoxelsHolding(const BlockTypes& patterns);

}  // namespace hamletry
