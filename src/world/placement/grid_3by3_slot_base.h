#pragma once

#include <span>
#include <vector>

#include "world/grids/grid_3by3.h"
#include "world/placement/grid_3by3_placement_base_main.h"
#include "world/tiles/tile_type.h"

namespace hamletry {

class GraphicalObjectEffects;

/// A system that writes one kind of slot and draws a piece for each, by rules that the designer sets.
/// In the rules a slot outside the grid reads as `Ignore`, and an empty list accepts everything.
class Grid3By3SlotBase : public Grid3By3PlacementBaseMain {
public:
    SlotData thisData = SlotData::Empty;
    SlotKinds neighborsToIgnore;  ///< Seen as empty when a piece is chosen.

    // Which changes make the system look at the slots around them again.
    SlotKinds neighboringInfluencersList;
    bool impactOnInfluencerAdded = true, impactOnInfluencerRemoved = true;
    int influenceRangeSide = 1, verticalInfluenceRangeForSides = 1, influenceUpDownRange = 1;
    bool autoRegenerateIfNotExist = false, tryFillingUpTheSlotIfInfluencerIsRemoved = false;

    // What a new piece clears away.
    SlotKinds lowPriorityUpDownNeighbors, lowPrioritySideNeighbors, lowPriorityDiagonalNeighbors;
    int upDownClearDistance = 1, sideClearDistance = 1, diagonalsClearDistance = 1;
    bool clearSidesVertically = false, clearDiagonalsVertically = false;

    // Where a piece may stand.
    SlotKinds thisSlotPossibilities;
    SlotKinds compatibleUpNeighbours, compatibleDownNeighbours, compatibleSideNeighbours, compatibleDiagonalNeighbours;
    bool allowOnBaseLevel = false, allowOnSideBounds = false, checkNeighborsVertically = false;

    Template errorPieceObj;
    SlotTablePtr lookupTable;
    Vec3 graphicsPositionOffset{0};
    Ref<Object> graphicsParent;
    OrderedMap<Int3, Ref<Object>> placedGraphicsDict;

    virtual void TilePlacementSystem_OnTilePlaced(Int3 /*voxelCoords*/, TileType) {}
    virtual void TilePlacementSystem_OnTileRemoved(Int3 /*voxelCoords*/, TileType) {}
    /// Unless overridden, hands each slot of a snapshot to `UpdateGraphics`.
    void OnSlotsListUpdated_UpdateGraphics(const GraphicsUpdates& graphicsUpdateInfoDict) override;
    /// Unless overridden, replaces the slot's piece at once.
    virtual void UpdateGraphics(Int3 slot);
    /// Prepares the shared sampler for the slot's piece; unless overridden, blanks out `neighborsToIgnore`.
    virtual void ApplyFiltersToConfiguration(Int3 slotCoords);

    bool IsCompatible(SlotData value, const SlotKinds& list) const;
    bool IsCompatible(Int3 slot, std::span<const Int3> offsets, const SlotKinds& list) const;
    bool SlotIsCompatible(Int3 slot) const;
    void ClearLowPriorityNeighbors(Int3 slot) const;
    /// The slots that a change influences; with the regeneration flags it also fills them.
    std::vector<Int3> GetInfluencesSlots(Int3 currentSlot, SlotData oldData, SlotData newData) const;

protected:
    /// Makes the graphics parent. An override calls it first.
    void OnCreate() override;

    static void ClearSlots(Int3 slot, const SlotKinds& kinds, std::span<const Int3> offsets, int distance,
                           bool vertical);
    static void TryClearingSlot(Int3 slot, const SlotKinds& kinds);
    /// Clears the neighbours of lower priority, then writes the slot.
    void FillSlot(Int3 slot, SlotData kind) const;

    /// Forgets the slot's piece and returns it, or null.
    Object* TakePiece(Int3 slot);
    /// False when no piece stood there.
    bool DestroyPiece(Int3 slot);
    /// Filters, creates, places and records the piece of a slot that holds `kind`; otherwise null.
    Object* DrawPiece(Int3 slot, SlotData kind, const SlotTablePtr& table);
    /// Replaces the slot's piece; one that is new grows, and one that has no successor shrinks away.
    Object* RedrawAnimated(Int3 slot, SlotData kind, const SlotTablePtr& table, GraphicalObjectEffects& effects);

private:
    void TryRegenerating(Int3 slot) const;
};

}  // namespace hamletry
