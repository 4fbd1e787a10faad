#pragma once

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

}  // namespace hamletry
