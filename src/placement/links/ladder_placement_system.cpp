/*
 * Ladders are columns of three slots in front of a tile's side, and the kind stored in each slot
 * tells which way the ladder faces. A click goes from the face under the cursor to a column,
 * through CheckIfLadderAllowed, to CreateLadder or RemoveLadder, both of which take the middle
 * slot. Slot and tile events then remove ladders that have lost their hold and queue redraws for
 * the rest. New pieces must be drawn in CreateLadder, where the middle of the side is known,
 * because later redraws only keep the position they find.
 */
#include "placement/links/ladder_placement_system.h"

#include <algorithm>

#include "placement/links/face_layer.h"
#include "world/effects/tile_effects.h"
#include "world/grids/slot_changes.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

using enum SlotData;
using LadderSlots = LadderPlacementSystem::LadderSlots;

const std::pair<Int3, SlotData> kindsByFacing[] = {
    {Dir::Forward, Ladder_Forward}, {Dir::Back, Ladder_Back}, {Dir::Left, Ladder_Left}, {Dir::Right, Ladder_Right}};

bool IsLadder(Int3 slot) { return Grid3By3::Holds(slot, AnyLadder); }
bool IsOpening(SlotData kind) { return kind == Door_Decoration || kind == Window_Decoration; }

/// The ladder slots just below and above a slot that lie in its own voxel.
std::vector<Int3> AdjoiningLadderSlots(Int3 slot) {
    std::vector<Int3> adjoining;
    // On levels 0 to 2 of a voxel, the slot above level 2 belongs to the next voxel and thus to
    // another ladder, which cannot hold this one up.
    for (Int3 other : {slot + Dir::Down, slot + Dir::Up})
        if (IsLadder(other) && Grid3By3::VoxelOf(other) == Grid3By3::VoxelOf(slot)) adjoining.push_back(other);
    return adjoining;
}

std::vector<LadderSlots> ColumnsOnSidesOf(Int3 voxel) {
    std::vector<LadderSlots> columns;
    for (const auto& [facing, kind] : kindsByFacing)
        for (Int3 selector : LadderPlacementSystem::ladderDirections)
            columns.push_back(LadderPlacementSystem::GetLadderCoords(voxel, facing, selector));
    return columns;
}

// The centre slot must be on the same level as the slot, or the sideways push of offset.x would
// tilt up or down.
Vec3 PushedPosition(Int3 slot, Int3 centerSlot, Vec3 forward, Vec3 offset) {
    return Grid3By3::GetPositionFromSlotCoordinates(slot) + Normalized(slot - centerSlot) * offset.x +
           Axis::Up * offset.y + forward * offset.z;
}

}  // namespace

LadderPlacementSystem::LadderPlacementSystem()
    : SmallGridPlacementBase({VoxelOperation::Ladder, Faces::Sides, Trigger::Click}) {
    thisData = AnyLadder;
}

void LadderPlacementSystem::OnCreate() {
    SmallGridPlacementBase::OnCreate();
    CurrentLadderSide = LadderSide::Left;
}

// A direction outside the table, such as up, falls back to Ladder_Back.
SlotData LadderPlacementSystem::GetCorrectLadderType(Int3 facingDirection) {
    for (const auto& [facing, kind] : kindsByFacing)
        if (facing == facingDirection) return kind;
    return Ladder_Back;
}

// Gives zero for a kind that is not one of the four, AnyLadder included.
Int3 LadderPlacementSystem::GetFacingDirectionFromLadderType(SlotData kind) {
    for (const auto& entry : kindsByFacing)
        if (entry.second == kind) return entry.first;
    return Int3(0);
}

LadderSlots LadderPlacementSystem::GetLadderCoords(Int3 voxelCoords, Int3 facingDirection, Int3 ladderDirection) {
    // For a side that faces (0, 0, 1) this is (-1, 0, 0): someone looking at the wall sees that
    // axis on their right. Only the x of the selector counts.
    const Int3 viewersRight{-facingDirection.z, 0, facingDirection.x};
    return ColumnAround(FaceFootSlot(voxelCoords, facingDirection) + ladderDirection.x * viewersRight + Dir::Up);
}

std::optional<LadderSlots> LadderPlacementSystem::GetLadderCoordsBasedOnMousePosition(const FaceData& face) {
    // These name the columns of ladderDirections by index, so the two lists must keep the same
    // order.
    constexpr LadderSide sides[] = {LadderSide::Right, LadderSide::Left, LadderSide::Center};
    for (std::size_t i = 0; i < ladderDirections.size(); ++i) {
        const LadderSlots column = GetLadderCoords(face.voxelCoordinate, face.Direction(), ladderDirections[i]);
        if (std::ranges::count(column, SlotUnderCursor(face)) == 0) continue;
        CurrentLadderSide = sides[i];
        return column;
    }
    // CurrentLadderSide keeps the side of the last column that was hit.
    return std::nullopt;
}

auto LadderPlacementSystem::CheckIfLadderAllowed(const LadderSlots& ladderSlots, Int3 facingDirection) const
    -> Verdict {
    Verdict verdict;
    int emptySlots = 0;
    for (Int3 slot : ladderSlots) {
        if (!Grid3By3::InBounds(slot)) continue;
        verdict.alreadyExists |= IsLadder(slot);
        // The slot behind the ladder is in the wall; a door or window there rules out the column.
        if (IsOpening(Grid3By3::GetData(slot - facingDirection))) return verdict;
        if (Grid3By3::Holds(slot, Empty)) ++emptySlots;
        // Only the middle slot has to be compatible, as CreateLadder skips an end slot that is
        // not.
        if (slot == ladderSlots[1] && !SlotIsCompatible(slot)) return verdict;
    }
    // One slot may be taken, for instance the foot by a road, and the ladder still fits. A
    // standing ladder leaves no slot empty, so it is not built twice.
    verdict.allowed = emptySlots >= 2;
    return verdict;
}

void LadderPlacementSystem::Highlight(const FaceData& face) {
    HighlightLadderPoints(face);
    highlightedFace = face.facingVoxelCoordinate;
}

void LadderPlacementSystem::HighlightLadderPoints(const FaceData& face) {
    HighlightObject& marker = *highlighters.at(0);
    const Int3 facing = face.Direction();
    marker.Owner().SetLocalRotation(LookRotation(facing)).SetActive(true);
    const auto column = GetLadderCoordsBasedOnMousePosition(face);
    // Between the columns the marker stays where it was, with its colour.
    if (!column) return;
    const Int3 center = FaceFootSlot(face.voxelCoordinate, facing);
    Verdict verdict = CheckIfLadderAllowed(*column, facing);
    // Without a tile to lean on, a click places nothing.
    verdict.allowed &= TilePlacementSystem::TileExists(face.voxelCoordinate);
    // The lowest slot goes with the foot of the side, which puts both on one level for
    // PushedPosition.
    ShowHighlighter(marker, PushedPosition(column->front(), center, facing, highlightsPositionOffset), verdict);
}

void LadderPlacementSystem::UnHighlight() {
    SmallGridPlacementBase::UnHighlight();
    highlightedFace = NoCell;
}

void LadderPlacementSystem::OnLeftMouseButton() {
    const auto face = FaceForPlacing();
    if (!face || !TilePlacementSystem::TileExists(face->voxelCoordinate)) return;
    const Int3 facing = face->Direction();
    const auto column = GetLadderCoordsBasedOnMousePosition(*face);
    if (!column || !CheckIfLadderAllowed(*column, facing).allowed) return;
    CreateLadder((*column)[1], FaceFootSlot(face->voxelCoordinate, facing) + Dir::Up, facing);
    Grid3By3::UpdateAllSystems();
    tileEffects->PlaySoundOnTilePlace();
}

auto LadderPlacementSystem::LadderToRemove() -> std::optional<LadderSlots> {
    const auto face = FaceForRemoving();
    const auto column = face ? GetLadderCoordsBasedOnMousePosition(*face) : std::nullopt;
    // One ladder slot found in the column is enough, and no tile is asked for behind it.
    if (!column || !CheckIfLadderAllowed(*column, face->Direction()).alreadyExists) return std::nullopt;
    return column;
}

void LadderPlacementSystem::OnRightMouseButton() {
    const auto column = LadderToRemove();
    if (!column) return;
    RemoveLadder((*column)[1]);
    Grid3By3::UpdateAllSystems();
    tileEffects->PlaySoundOnTileRemove();
}

void LadderPlacementSystem::CreateLadder(Int3 ladderSlot, Int3 centerSlot, Int3 facingDirection) {
    for (Int3 slot : ColumnAround(ladderSlot))
        if (Grid3By3::InBounds(slot) && SlotIsCompatible(slot)) FillSlot(slot, GetCorrectLadderType(facingDirection));
    // Two levels either way reach the nearest slot of a ladder above and below, whose end piece
    // changes when the two join. The pieces are drawn now rather than queued, since the queued
    // redraw does not know the centre slot.
    for (int level = -2; level <= 2; ++level)
        if (const Int3 slot = ladderSlot + level * Dir::Up; IsLadder(slot))
            UpdateGraphics(slot, centerSlot + level * Dir::Up);
}

void LadderPlacementSystem::RemoveLadder(Int3 ladderSlot) {
    for (Int3 slot : ColumnAround(ladderSlot))
        if (IsLadder(slot)) Grid3By3::RemoveData(slot);
    // The ladders that it was joined to get their ends back, also when this system does not hear of the removal.
    for (Int3 end : {ladderSlot + 2 * Dir::Down, ladderSlot + 2 * Dir::Up})
        if (IsLadder(end)) Grid3By3::AddGraphicsUpdateInfoToDictionary(end);
}

void LadderPlacementSystem::OnGrid3By3SlotDataChanged(Int3 slotCoords, SlotData oldData, SlotData newData) {
    if (!Accepts(AnyLadder, newData)) ReviewLaddersAround(slotCoords, oldData);
    if (Takes(AnyRoad, oldData, newData) && IsLadder(slotCoords + Dir::Up)) RestoreFoot(slotCoords);
    if (!IsOpening(newData)) return;
    // The slot in front of the opening is taken as the lowest of the ladder, hence the step up to
    // the middle slot that RemoveLadder expects.
    for (Int3 side : LevelEditorComponent::Neighbours)
        if (IsLadder(slotCoords + side)) RemoveLadder(slotCoords + side + Dir::Up);
}

void LadderPlacementSystem::ReviewLaddersAround(Int3 slot, SlotData oldData) const {
    if (Accepts(AnyLadder, oldData)) {
        Grid3By3::AddGraphicsUpdateInfoToDictionary(slot);
        // What remains of the ladder above and below the lost slot is judged on its own.
        for (Int3 rest : AdjoiningLadderSlots(slot))
            CheckIfLadderNeedsToBeCompletedlyRemovedOrNot_OnAnyLadderSlotRemoved(rest);
    }
    for (Int3 near : ColumnAround(slot)) {
        if (!IsLadder(near)) continue;
        if (!SlotIsCompatible(near)) Grid3By3::RemoveData(near);
        // Queued even if the slot was just cleared, so that its drawn piece is brought into line
        // too.
        Grid3By3::AddGraphicsUpdateInfoToDictionary(near);
    }
}

void LadderPlacementSystem::CheckIfLadderNeedsToBeCompletedlyRemovedOrNot_OnAnyLadderSlotRemoved(
    Int3 ladderSlotToCheck) {
    // A ladder needs two touching slots in its voxel. Losing level 0 leaves 1 and 2, which stay;
    // losing level 1 leaves 0 and 2 alone, and both go.
    if (!AdjoiningLadderSlots(ladderSlotToCheck).empty()) return;
    Grid3By3::RemoveData(ladderSlotToCheck);
    for (Int3 near : ColumnAround(ladderSlotToCheck))
        if (IsLadder(near)) Grid3By3::AddGraphicsUpdateInfoToDictionary(near);
}

/// A road had taken the lowest slot of a ladder.
void LadderPlacementSystem::RestoreFoot(Int3 slot) {
    const Int3 middle = slot + Dir::Up;
    // The facing is read before the removal wipes it. One step back from the ladder lies in the
    // wall, which gives the tile that the new ladder is laid out from.
    const Int3 facing = GetFacingDirectionFromLadderType(Grid3By3::GetData(middle));
    RemoveLadder(middle);
    CreateLadder(middle, FaceFootSlot(Grid3By3::VoxelOf(middle - facing), facing) + Dir::Up, facing);
}

void LadderPlacementSystem::TilePlacementSystem_OnTilePlaced(Int3 voxelCoords, TileType) {
    UpdateNeighboursOnTileAddOrRemove(voxelCoords + Dir::Down);
}

void LadderPlacementSystem::TilePlacementSystem_OnTileRemoved(Int3 voxelCoords, TileType) {
    // Two touching slots out of three include the middle one, so testing it finds a shortened
    // ladder as well.
    for (const LadderSlots& column : ColumnsOnSidesOf(voxelCoords))
        if (IsLadder(column[1])) RemoveLadder(column[1]);
    UpdateNeighboursOnTileAddOrRemove(voxelCoords + Dir::Down);
}

/// The top of a ladder looks at the voxel above its wall.
void LadderPlacementSystem::UpdateNeighboursOnTileAddOrRemove(Int3 voxelCoords) {
    for (const LadderSlots& column : ColumnsOnSidesOf(voxelCoords))
        if (IsLadder(column.back())) Grid3By3::AddGraphicsUpdateInfoToDictionary(column.back());
}

void LadderPlacementSystem::UpdateGraphics(Int3 ladderSlotCoords) {
    Vec3 position = Grid3By3::GetPositionFromSlotCoordinates(ladderSlotCoords);
    if (Object* oldPiece = TakePiece(ladderSlotCoords)) {
        // The sideways push depends on the centre slot, which is not known here, so the old piece
        // hands its position on. Without an old piece the new one stands at the plain slot
        // position.
        position = oldPiece->LocalPosition();
        oldPiece->Destroy();
    }
    if (Object* piece = DrawPiece(ladderSlotCoords, AnyLadder, lookupTable)) piece->SetLocalPosition(position);
}

void LadderPlacementSystem::UpdateGraphics(Int3 ladderSlotCoords, Int3 centerSlotCoords) {
    DestroyPiece(ladderSlotCoords);
    if (Object* piece = DrawPiece(ladderSlotCoords, AnyLadder, lookupTable))
        piece->SetLocalPosition(
            PushedPosition(ladderSlotCoords, centerSlotCoords, piece->Forward(), graphicsPositionOffset));
}

}  // namespace hamletry
