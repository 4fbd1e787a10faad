#pragma once

#include <utility>

#include "world/grids/neighbourhood.h"

namespace hamletry {

/// Reads the 27 cells around one. Each grid has one sampler, which all systems share.
template <class Value>
class Sampler {
public:
    using Reader = Value (*)(Int3 cell);

    explicit Sampler(Reader read) : read(read) {}

    Int3 cell{0};
    Neighbourhood<Value> slotsArray{};
    bool overrideConfigurationInfo = false;  ///< The next `UpdateSlots` keeps the values as they are.

    void UpdateSlots() {
        if (std::exchange(overrideConfigurationInfo, false)) return;
        for (int c = 0; c < 27; ++c) slotsArray[c] = read(cell + Corners::CornersArray[c]);
    }

    /// Samples around a cell and hands out the values for editing. The next `CreateGraphicalPiece` sees the edits.
    Neighbourhood<Value>& SampleForEditing(Int3 at) {
        cell = at;
        overrideConfigurationInfo = false;
        UpdateSlots();
        overrideConfigurationInfo = true;
        return slotsArray;
    }

private:
    Reader read;
};

}  // namespace hamletry
