#pragma once

#include <vector>

#include "world/editor/level_editor_component.h"

namespace hamletry {

/// Marks slots, or voxels, with one bit each: a wide top has thousands. What lies outside the grid is never marked.
class SlotSet {
public:
    bool Contains(Int3 slot) const {
        return FlatArrayIndex::Contains(slot, size) && !levels[slot.y].empty() && levels[slot.y][IndexOf(slot)];
    }
    void Add(Int3 slot) {
        if (levels.empty()) {
            size = 3 * LevelEditorComponent::VoxelGridStatic->Dimensions();
            levels.resize(size.y);
        }
        if (!FlatArrayIndex::Contains(slot, size)) return;
        if (levels[slot.y].empty()) levels[slot.y].resize(size.x * size.z);
        levels[slot.y][IndexOf(slot)] = true;
    }
    void Clear() { *this = {}; }

private:
    int IndexOf(Int3 slot) const { return slot.z * size.x + slot.x; }

    Int3 size{0};
    std::vector<std::vector<bool>> levels;  ///< Most stay empty.
};

}  // namespace hamletry
