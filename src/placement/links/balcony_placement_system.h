#pragma once

#include <optional>

#include "world/placement/small_grid_placement_base.h"

namespace hamletry {

class GraphicalObjectEffects;
class TileEffects;

/// The balcony tool. A balcony is one of the three lowest slots in front of a tile's side; neighbours form a ledge,
/// which runs round a corner by itself. It goes when a tile or a column next to it comes or goes.
class BalconyPlacementSystem : public SmallGridPlacementBase {
public:
    Ref<TileEffects> tileEffects;
    Ref<GraphicalObjectEffects> graphicsEffects;

    Int3 highlightedFace = NoCell;

    /// The selectors of a side's three slots, one for each highlighter.
    static inline const std::array<Int3, 3> balconyDirections{Int3(0), Dir::Right, Dir::Left};

    BalconyPlacementSystem();

    static Int3 GetBalconySlots(Int3 voxelCoords, Int3 facingDirection, Int3 slotDirection);
    Verdict CheckIfAllowed(Int3 slotCoords) const;
    /// Both also take care of the corner slot between this ledge and the one round the corner.
    void CreateBalconyAt(Int3 slot, Int3 facingDirection) const;
    static void RemoveBalconyAt(Int3 slot, Int3 facingDirection);

    void UnHighlight() override;
    void OnVoxelOperationChanged(VoxelOperation operation) override;
    void OnGrid3By3SlotDataChanged(Int3 slotCoords, SlotData oldData, SlotData newData) override;
    void TilePlacementSystem_OnTilePlaced(Int3 voxelCoords, TileType tileType) override;
    void UpdateGraphics(Int3 slotCoords) override;

private:
    void OnLeftMouseButton() override;
    void OnRightMouseButton() override;
    void Highlight(const FaceData& face) override;
    /// The balcony that a right input at the cursor would take.
    std::optional<Int3> BalconyToRemove() const;

    /// The slot under the cursor, if it is one of the side's three.
    static std::optional<Int3> GetClickedSlot(const FaceData& face);
    /// Has the slot and the eight round it redrawn.
    static void UpdateBalconyAt(Int3 balconyCoords);

    /// Placing waits for the first highlight after the tool is chosen; a stroke that leaves the walls for a moment
    /// paints on when it comes back, whenever the highlight next looks.
    bool highlightedSinceChosen = false;
};

}  // namespace hamletry
