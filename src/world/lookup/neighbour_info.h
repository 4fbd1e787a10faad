#pragma once

#include <map>
#include <vector>

#include "world/grids/neighbourhood.h"
#include "world/grids/slot_data.h"
#include "world/grids/voxel_grid_slot_type_so.h"

namespace hamletry {

/// One entry of a pattern: the values that a neighbour may hold.
template <class Value>
struct NeighbourInfo {
    std::vector<Value> slotsArray;

    bool Compare(Value data) const { return AnyAccepts(slotsArray, data); }

    /// The entry that accepts these values. It is shared, and lives as long as the program.
    static const NeighbourInfo* Of(const std::vector<Value>& values) {
        static std::map<std::vector<Value>, NeighbourInfo> entries;
        return &entries.try_emplace(values, NeighbourInfo{values}).first->second;
    }
};

template <class Value>
using NeighbourPattern = Neighbourhood<const NeighbourInfo<Value>*>;

using Grid3By3NeighbourInfo_Scriptable = NeighbourInfo<SlotData>;
using VoxelGridNeighboringInfoSO = NeighbourInfo<BlockType>;

}  // namespace hamletry
