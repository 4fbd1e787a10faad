#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace hamletry {

struct VoxelGridSlotTypeSO;

/// What a voxel of the large grid holds. The assets live as long as the program, and are compared by identity.
using BlockType = const VoxelGridSlotTypeSO*;
using BlockTypes = std::vector<BlockType>;

struct VoxelGridSlotTypeSO {
    std::string name;
    BlockTypes similarTypes;  ///< Also accepted by this one; not the other way round.
    bool ignoreSlot = false;  ///< Accepts everything.
    bool enableDebug = false;
    Color debugColor;
    float debugGizmosSize = 1;

    bool Compare(BlockType dataToCompare) const {
        return ignoreSlot || dataToCompare == this || std::ranges::count(similarTypes, dataToCompare) > 0;
    }
};

inline bool Accepts(BlockType pattern, BlockType value) { return pattern->Compare(value); }

/// False for an empty list.
inline bool AnyAccepts(std::span<const BlockType> patterns, BlockType value) {
    return std::ranges::any_of(patterns, [value](BlockType pattern) { return pattern->Compare(value); });
}

}  // namespace hamletry
