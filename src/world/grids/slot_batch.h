#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "world/grids/slot_data.h"

namespace hamletry {

/// The latest write to a slot in the current batch.
struct SlotChangeInfo {
    Int3 slotCoords{0};
    SlotData oldData{}, newData{};
};

/// A slot to redraw, and what it held when that was asked for.
struct GraphicsUpdateInfo {
    Int3 slotCoords{0};
    SlotData slotData{};
};

using SlotChanges = OrderedMap<Int3, SlotChangeInfo>;
using GraphicsUpdates = OrderedMap<Int3, GraphicsUpdateInfo>;

/// A copy of a live batch, which stays as it is while its reader writes to the grid.
template <class Info>
std::vector<Info> Snapshot(const OrderedMap<Int3, Info>& batch) {
    std::vector<Info> copy;
    copy.reserve(batch.size());
    for (const auto& entry : batch) copy.push_back(entry.value);
    return copy;
}

}  // namespace hamletry
