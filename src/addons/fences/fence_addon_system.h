#pragma once

#include "addons/shared/held_growth.h"
#include "addons/shared/slot_set.h"
#include "addons/shared/small_grid_addon_base.h"

namespace hamletry {

/// Rails in every building top that people can reach: along the edge of a large building's connected top, and round
/// each voxel of a random building. The slots are written at once; their neighbours are redrawn over the next frames.
class FenceAddonSystem : public SmallGridAddonBase {
public:
    Ref<GraphicalObjectEffects> graphicsEffects;
    int numberOfCalculationsPerFrame = 15;

    FenceAddonSystem() { thisData = SlotData::Fence; }

    void TilePlacementSystem_OnTilePlaced(Int3 voxel, TileType) override;
    void TilePlacementSystem_OnTileRemoved(Int3 voxel, TileType) override;
    void OnSlotsListUpdated_UpdateData(const SlotChanges& slotChangedDict) override;
    void OnGrid3By3SlotDataChanged(Int3 slot, SlotData oldData, SlotData newData) override;
    void UpdateGraphics(Int3 slot) override;
    /// Lets a fence see only its own top and the fences on it.
    void ApplyFiltersToConfiguration(Int3 slot) override;

private:
    void OnEnable() override;

    void ReviewTopsAround(Int3 voxel);
    /// Fences the top that holds this slot when it is walkable, and clears it when it is not.
    void ReviewTop(Int3 slot);
    void CheckFencePlacementForLargeBuilding(Int3 slot);
    void ReviewHeldTops();
    void CheckFencePlacementForRandomBuilding(Int3 voxel) const;
    void SetFence(Int3 slot, bool wanted) const;

    void QueueRefresh(Int3 slot);
    Routine Refresh();
    void UpdateFenceAt(Int3 slot);

    /// The top slots seen in the batch or hook in hand. Fences make no top walkable, so once is enough.
    SlotSet reviewed;
    /// Slots of large tops that wait for the end of a hold.
    HeldSlots heldTops;
    OrderedSet<Int3> slotsToMarchThrough;
    Task marching;
};

}  // namespace hamletry
