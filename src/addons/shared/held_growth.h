#pragma once

#include <utility>
#include <vector>

#include "addons/shared/slot_set.h"
#include "engine/core/event.h"

namespace hamletry {

/// While a saved town is rebuilt, what grows on its tiles is decided once the tiles stand whole, and not again at each
/// of them: a top as wide as the town would be walked once for every tile laid on it, and the grass of every layer of
/// stone would grow only to be covered by the next. One hold at a time.
class HeldGrowth {
public:
    static inline bool held = false;
    /// At the release the roofs decide first, as they do at each tile, then the fences, and last the grass.
    static inline Event<> OnRoofsDue, OnFencesDue, OnPlantsDue;

    HeldGrowth() { held = true; }
    HeldGrowth(const HeldGrowth&) = delete;
    HeldGrowth& operator=(const HeldGrowth&) = delete;
    /// Without a release, as when the town goes before it is whole, nothing is decided.
    ~HeldGrowth() { held = false; }

    void Release() {
        held = false;
        OnRoofsDue.Raise();
        OnFencesDue.Raise();
        OnPlantsDue.Raise();
    }
};

/// Slots that wait for the end of a hold, each once, in the order of their first mention. What lies outside the grid
/// has nothing to wait for, and is left out.
class HeldSlots {
public:
    void Add(Int3 slot) {
        if (marked.Contains(slot)) return;
        marked.Add(slot);
        if (marked.Contains(slot)) order.push_back(slot);
    }
    std::vector<Int3> Take() {
        marked.Clear();
        return std::exchange(order, {});
    }

private:
    SlotSet marked;
    std::vector<Int3> order;
};

}  // namespace hamletry
