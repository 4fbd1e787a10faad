/*
 * Lets the player add balconies to the side faces of blocks and remove them, and takes down those
 * that no longer fit their surroundings. A click is turned into one of the slots that `Highlight`
 * offers on the face; that slot and any corners that go with it are then changed in `Grid3By3`,
 * and the slots around them are queued for redrawing. `UpdateAllSystems` follows once the whole
 * set is changed. Changes of other slots arrive through `OnGrid3By3SlotDataChanged`, which may
 * remove balconies nearby.
 */
#include "placement/links/balcony_placement_system.h"

#include "placement/links/face_layer.h"
#include "world/effects/tile_effects.h"
#include "world/grids/ground_plan.h"
#include "world/grids/slot_changes.h"

namespace hamletry {
namespace {

using enum SlotData;

bool IsBalcony(Int3 slot) { return Grid3By3::Holds(slot, Balcony); }

/// A balcony's slot, and each slot beside it that holds `cornerKind` and has a balcony in front or behind.
std::vector<Int3> WithCorners(Int3 slot, Int3 facing, SlotData cornerKind) {
    // For a balcony at (4, 1, 4) that faces along z, the sides are (3, 1, 4) and (5, 1, 4). The
    // second is added if it holds `cornerKind` and there is a balcony at (5, 1, 3) or (5, 1, 5),
    // which meets the first one only diagonally.
    std::vector<Int3> slots{slot};
    for (Int3 side : {slot - PerpendicularDirection(facing), slot + PerpendicularDirection(facing)})
        if (Grid3By3::Holds(side, cornerKind) && (IsBalcony(side - facing) || IsBalcony(side + facing)))
            slots.push_back(side);
    return slots;
}

/// Ladders and stairs come earlier in a batch and do not hear of this, so those that met the balcony are redrawn.
void Collapse(Int3 balcony) {
    Grid3By3::RemoveData(balcony);
    for (Int3 offset : Grid3By3::CornersArray)
        if (Grid3By3::Holds(balcony + offset, AnyLadder) || Grid3By3::Holds(balcony + offset, Stairs))
            Grid3By3::AddGraphicsUpdateInfoToDictionary(balcony + offset);
}

}  // namespace

BalconyPlacementSystem::BalconyPlacementSystem()
    : SmallGridPlacementBase({.operation = VoxelOperation::Balcony,
                              .faces = Faces::Sides,
                              .trigger = Trigger::Hold,
                              .existingOutranksAllowed = true,
                              .erasesWhileCameraMoves = true}) {
    thisData = Balcony;
}

// Only the x of `slotDirection` counts: 0 gives the foot slot of the face, and 1 or -1 the slot
// one step to either side of it along the wall.
Int3 BalconyPlacementSystem::GetBalconySlots(Int3 voxelCoords, Int3 facingDirection, Int3 slotDirection) {
    return FaceFootSlot(voxelCoords, facingDirection) + slotDirection.x * PerpendicularDirection(facingDirection);
}

std::optional<Int3> BalconyPlacementSystem::GetClickedSlot(const FaceData& face) {
    // The slot under the cursor counts only if it is one that this face offers, so a click cannot
    // reach a slot that `Highlight` would not show for it.
    const Int3 slot = SlotUnderCursor(face);
    for (Int3 selector : balconyDirections)
        if (slot == GetBalconySlots(face.voxelCoordinate, face.Direction(), selector)) return slot;
    return std::nullopt;
}

auto BalconyPlacementSystem::CheckIfAllowed(Int3 slotCoords) const -> Verdict {
    if (IsBalcony(slotCoords)) return {.alreadyExists = true};
    // The bounds are tested first, so a slot outside the grid is never passed on to
    // `SlotIsCompatible`.
    return {.allowed = Grid3By3::InBounds(slotCoords) && SlotIsCompatible(slotCoords)};
}

void BalconyPlacementSystem::Highlight(const FaceData& face) {
    // Highlighters and directions are paired by index, so there must be at least as many
    // highlighters as directions.
    for (std::size_t i = 0; i < balconyDirections.size(); ++i) {
        const Int3 slot = GetBalconySlots(face.voxelCoordinate, face.Direction(), balconyDirections[i]);
        ShowHighlighter(*highlighters.at(i), Grid3By3::GetPositionFromSlotCoordinates(slot), CheckIfAllowed(slot));
    }
    highlightedFace = face.facingVoxelCoordinate;
    highlightedSinceChosen = true;
}

void BalconyPlacementSystem::OnVoxelOperationChanged(VoxelOperation operation) {
    SmallGridPlacementBase::OnVoxelOperationChanged(operation);
    // After the tool is left and chosen again, a left click places nothing until a face has been
    // highlighted anew.
    if (operation != VoxelOperation::Balcony) highlightedSinceChosen = false;
}

void BalconyPlacementSystem::UnHighlight() {
    SmallGridPlacementBase::UnHighlight();
    // `highlightedSinceChosen` stays set here; only a change of tool clears it.
    highlightedFace = NoCell;
}

void BalconyPlacementSystem::OnLeftMouseButton() {
    const auto face = FaceForPlacing();
    if (!face || !highlightedSinceChosen) return;
    const auto slot = GetClickedSlot(*face);
    if (!slot || !CheckIfAllowed(*slot).allowed) return;
    CreateBalconyAt(*slot, face->Direction());
    Grid3By3::UpdateAllSystems();
    tileEffects->PlaySoundOnTilePlace();
}

std::optional<Int3> BalconyPlacementSystem::BalconyToRemove() const {
    const auto face = FaceForRemoving();
    const auto slot = face ? GetClickedSlot(*face) : std::nullopt;
    // None if there is no face, if the cursor is on a slot the face does not offer, or if that
    // slot holds no balcony.
    return slot && IsBalcony(*slot) ? slot : std::nullopt;
}

void BalconyPlacementSystem::OnRightMouseButton() {
    const auto face = FaceForRemoving();
    if (!face) return;
    // Noted even when there turns out to be no balcony to remove.
    highlightedFace = face->facingVoxelCoordinate;
    const auto slot = BalconyToRemove();
    if (!slot) return;
    RemoveBalconyAt(*slot, face->Direction());
    Grid3By3::UpdateAllSystems();
    tileEffects->PlaySoundOnTileRemove();
}

void BalconyPlacementSystem::CreateBalconyAt(Int3 slot, Int3 facingDirection) const {
    // The list is complete before the first slot is filled, so a corner filled here does not bring
    // in further corners.
    for (Int3 added : WithCorners(slot, facingDirection, Empty)) {
        FillSlot(added, Balcony);
        UpdateBalconyAt(added);
    }
}

void BalconyPlacementSystem::RemoveBalconyAt(Int3 slot, Int3 facingDirection) {
    // The counterpart of the placing: here the corners are side slots that hold a balcony
    // themselves, and they go together with the chosen one.
    for (Int3 removed : WithCorners(slot, facingDirection, Balcony)) {
        Grid3By3::RemoveData(removed);
        UpdateBalconyAt(removed);
    }
}

void BalconyPlacementSystem::UpdateBalconyAt(Int3 balconyCoords) {
    for (Int3 offset : Grid3By3::CornersArray)
        if (offset.y == 0) Grid3By3::AddGraphicsUpdateInfoToDictionary(balconyCoords + offset);
}

void BalconyPlacementSystem::OnGrid3By3SlotDataChanged(Int3 slotCoords, SlotData oldData, SlotData newData) {
    // The old kind matters as well as the new: when a building slot becomes empty, the balconies
    // around it lose their wall and collapse, just as they do when a building or column arrives.
    const bool hostile =
        newData == Column || Accepts(AnyBuildingOrStone, newData) || Accepts(AnyBuildingOrStone, oldData);
    if (Takes(Balcony, oldData, newData)) UpdateBalconyAt(slotCoords);
    for (Int3 offset : Grid3By3::CornersArray) {
        const Int3 near = slotCoords + offset;
        if (!IsBalcony(near)) continue;
        if (hostile || !SlotIsCompatible(near)) Collapse(near);
        // Also done after a collapse, so that the balconies left beside the gap are redrawn.
        UpdateBalconyAt(near);
    }
}

void BalconyPlacementSystem::TilePlacementSystem_OnTilePlaced(Int3 voxelCoords, TileType) {
    // A tile placed at (2, 0, 2) clears the balconies from the floor slots of the voxel above it,
    // (2, 1, 2).
    for (const Int3 slot : FloorSlots(voxelCoords + Dir::Up))
        if (IsBalcony(slot)) Grid3By3::RemoveData(slot);
}

void BalconyPlacementSystem::UpdateGraphics(Int3 slotCoords) {
    RedrawAnimated(slotCoords, Balcony, lookupTable, *graphicsEffects);
}

}  // namespace hamletry
