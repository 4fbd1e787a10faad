#pragma once

#include "engine/scene/component.h"
#include "world/grids/slot_batch.h"

namespace hamletry {

/// A system that hears the sub-grid's batches. Both batches are live: they grow when the system writes to the grid.
class Grid3By3PlacementBaseMain : public Component {
public:
    /// Unless overridden, hands each change of a snapshot to `OnGrid3By3SlotDataChanged`.
    virtual void OnSlotsListUpdated_UpdateData(const SlotChanges& slotChangedDict) {
        for (const auto& [slot, oldData, newData] : Snapshot(slotChangedDict))
            OnGrid3By3SlotDataChanged(slot, oldData, newData);
    }
    virtual void OnSlotsListUpdated_UpdateGraphics(const GraphicsUpdates& graphicsUpdateInfoDict) = 0;
    virtual void OnGrid3By3SlotDataChanged(Int3 slotCoords, SlotData oldData, SlotData newData) = 0;
};

}  // namespace hamletry
