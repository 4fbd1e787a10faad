#pragma once

#include <optional>

#include "world/placement/small_grid_placement_base.h"

namespace hamletry {

class TileEffects;

/// The ladder tool. A ladder is a column of three slots against the left, middle or right third of a tile's side.
/// The sub-grid is all that it remembers.
class LadderPlacementSystem : public SmallGridPlacementBase {
public:
    /// As seen by someone who faces the wall.
    enum class LadderSide { Left = 0, Right = 1, Center = 2 };
    /// Bottom, middle, top.
    using LadderSlots = std::array<Int3, 3>;

    Ref<TileEffects> tileEffects;

    /// The column that the cursor last pointed at.
    static inline LadderSide CurrentLadderSide = LadderSide::Left;
    Int3 highlightedFace = NoCell;

    /// The selectors of the right, the left and the middle column.
    static inline const std::array<Int3, 3> ladderDirections{Dir::Right, Dir::Left, Int3(0)};

    LadderPlacementSystem();

    /// The kind of a ladder on a side that looks this way, and the reverse.
    static SlotData GetCorrectLadderType(Int3 facingDirection);
    static Int3 GetFacingDirectionFromLadderType(SlotData kind);
    static LadderSlots GetLadderCoords(Int3 voxelCoords, Int3 facingDirection, Int3 ladderDirection);

    Verdict CheckIfLadderAllowed(const LadderSlots& ladderSlots, Int3 facingDirection) const;
    /// Fills what it can of the column round `ladderSlot`, and joins it to the ladders above and below.
    /// `centerSlot` is the middle slot of the side's middle column.
    void CreateLadder(Int3 ladderSlot, Int3 centerSlot, Int3 facingDirection);
    static void RemoveLadder(Int3 ladderSlot);

    void UnHighlight() override;
    void OnGrid3By3SlotDataChanged(Int3 slotCoords, SlotData oldData, SlotData newData) override;
    void TilePlacementSystem_OnTilePlaced(Int3 voxelCoords, TileType tileType) override;
    void TilePlacementSystem_OnTileRemoved(Int3 voxelCoords, TileType tileType) override;
    /// The new piece stands where the old one did.
    void UpdateGraphics(Int3 ladderSlotCoords) override;

private:
    void OnCreate() override;
    void OnLeftMouseButton() override;
    void OnRightMouseButton() override;
    void Highlight(const FaceData& face) override;
    /// The ladder that a right click at the cursor would take.
    std::optional<LadderSlots> LadderToRemove();
    void HighlightLadderPoints(const FaceData& face);
    static std::optional<LadderSlots> GetLadderCoordsBasedOnMousePosition(const FaceData& face);

    /// The new piece is pushed by `graphicsPositionOffset`: x away from the middle column, z away from the wall.
    void UpdateGraphics(Int3 ladderSlotCoords, Int3 centerSlotCoords);
    void ReviewLaddersAround(Int3 slot, SlotData oldData) const;
    void RestoreFoot(Int3 slot);
    static void CheckIfLadderNeedsToBeCompletedlyRemovedOrNot_OnAnyLadderSlotRemoved(Int3 ladderSlotToCheck);
    static void UpdateNeighboursOnTileAddOrRemove(Int3 voxelCoords);
};

}  // namespace hamletry
