/*
 * Paints and removes vegetation on the large voxel grid, and keeps ponds, rivers, floor slots and
 * pieces in line with it. AddBlock and RemoveBlock write to the grid, and the change event brings
 * each write back to OnVoxelGridDataChanged, which cleans up, queues the voxel for redrawing and
 * updates rivers. Those steps write to the grid again, so handlers run nested inside each other.
 * Pieces are rebuilt by a routine that spreads the queued voxels over several frames.
 */
#include "placement/nature/natural_props_placement_system.h"

#include "engine/time/time.h"
#include "placement/runs.h"
#include "world/editor/tile_piece.h"
#include "world/effects/graphical_object_effects.h"
#include "world/effects/tile_effects.h"
#include "world/grids/utilities.h"

namespace hamletry {
namespace {

// Each voxel is tested just before its write, because the list may hold ponds or voxels that an
// earlier, nested change has already retyped.
void Retype(const std::vector<Int3>& voxels, BlockType from, BlockType to) {
    for (const Int3 voxel : voxels)
        if (VoxelGrid3By3::Holds(voxel, from)) VoxelGrid3By3::AddData(voxel, to);
}

/// Trees would grow through its deck and its railing. A mini bridge lies on the floor instead, and gives way to them.
bool HoldsBridge(Int3 voxel) {
    for (int corner = 0; corner < 27; ++corner)
        if (Grid3By3::Holds(Grid3By3::GetSlotCoordinatesByCorner(voxel, corner), SlotData::Bridge)) return true;
    return false;
}

}  // namespace

void NaturalPropsPlacementSystem::OnEnable() {
    VoxelGridPlacementBase::OnEnable();
    Listen(VoxelGrid3By3::OnSlotDataChangedEvent, &NaturalPropsPlacementSystem::OnVoxelGridDataChanged);
}

// Existing vegetation is reported before compatibility is tested, so it can be found for removal
// whatever else the voxel holds.
PlacementTool::Verdict NaturalPropsPlacementSystem::CheckIfAllowed(Int3 voxelCoords) const {
    if (!VoxelGrid3By3::InBounds(voxelCoords)) return {};
    if (IsVegetation(voxelCoords)) return {.alreadyExists = true};
    const auto isColumn = [](Int3 slot) { return Grid3By3::Holds(slot, SlotData::Column); };
    return {.allowed = BlockIsCompatible(voxelCoords) && std::ranges::none_of(FloorSlots(voxelCoords), isColumn) &&
                       !HoldsBridge(voxelCoords)};
}

void NaturalPropsPlacementSystem::Highlight(const FaceData& face) {
    HighlightVoxel(face.facingVoxelCoordinate, CheckIfAllowed(face.facingVoxelCoordinate));
}

// Runs on while the button is held. A voxel that is already painted comes back as alreadyExists
// and not allowed, so it is not painted or heard again.
void NaturalPropsPlacementSystem::OnLeftMouseButtonHold() {
    const auto face = FaceForPlacing();
    if (!face || !CheckIfAllowed(face->facingVoxelCoordinate).allowed) return;
    AddBlock(face->facingVoxelCoordinate);
    if (tileEffects) tileEffects->PlayPlaced(face->facingVoxelCoordinate);
}

std::optional<Int3> NaturalPropsPlacementSystem::VegetationToRemove() const {
    const auto face = FaceForRemoving();
    if (!face || !CheckIfAllowed(face->facingVoxelCoordinate).alreadyExists) return std::nullopt;
    return face->facingVoxelCoordinate;
}

void NaturalPropsPlacementSystem::OnRightMouseButtonHold() {
    const auto voxel = VegetationToRemove();
    if (!voxel) return;
    RemoveBlock(*voxel);
    if (tileEffects) tileEffects->PlaySoundOnTileRemove();
}

// The pond is tried first: when the voxel completes a square it is written as pond at once, and
// forest is written just when no square was completed. The floor slots are marked LargeProp either
// way.
void NaturalPropsPlacementSystem::AddBlock(Int3 coords) {
    if (!VoxelGrid3By3::InBounds(coords) || !BlockIsCompatible(coords)) return;
    if (!TryCreatingPond(coords)) VoxelGrid3By3::AddData(coords, forestData);
    for (const Int3 slot : FloorSlots(coords)) Grid3By3::AddData(slot, SlotData::LargeProp);
    Grid3By3::UpdateAllSystems();
    OnBlockPlaced_Event.Raise(coords);
}

// Works in two passes while the system is live. The first empties the voxel; the event then calls
// this again, finds no vegetation and does the rest. Vegetation that other code overwrites enters
// at the second pass, so it gets the same cleanup.
void NaturalPropsPlacementSystem::RemoveBlock(Int3 coords) {
    if (!VoxelGrid3By3::InBounds(coords)) return;
    if (IsVegetation(coords)) {
        VoxelGrid3By3::RemoveData(coords);
        // While this system listens to the grid, that write has brought it back here to do the rest.
        if (IsLive()) return;
    }
    // The voxel is empty by now, so squares that included it no longer count as complete.
    TryRemovingPond(coords);
    // Slots that have since been taken by something else, such as a column, keep their data.
    for (const Int3 slot : FloorSlots(coords))
        if (Grid3By3::Holds(slot, SlotData::LargeProp)) Grid3By3::RemoveData(slot);
    Grid3By3::UpdateAllSystems();
    if (tileEffects) tileEffects->PlayParticleEffectOnTileRemove(LevelEditorComponent::VoxelPosition(coords));
    OnBlockRemoved_Event.Raise(coords);
}

// Tests the offsets alone and not the voxel itself, which AddBlock has not yet written when it
// asks. Forest, pond and river all count.
bool NaturalPropsPlacementSystem::CanBePond(Int3 coords, const Quadrant& neighbours) const {
    return std::ranges::all_of(neighbours, [&](Int3 offset) { return IsVegetation(coords + offset); });
}

bool NaturalPropsPlacementSystem::CreatePond(Int3 coords, const Quadrant& neighbours) const {
    if (!CanBePond(coords, neighbours)) return false;
    VoxelGrid3By3::AddData(coords, pondData);
    for (const Int3 offset : neighbours)
        if (BlockIsCompatible(coords + offset)) VoxelGrid3By3::AddData(coords + offset, pondData);
    return true;
}

bool NaturalPropsPlacementSystem::TryCreatingPond(Int3 coords) const {
    bool created = false;
    // Every quadrant is tried even after a success, since one voxel can complete several squares
    // at once.
    for (const Quadrant& quadrant : Quadrants) created |= CreatePond(coords, quadrant);
    return created;
}

// A pond stays while it belongs to at least one full square. Take a corner from a pond of 3 by 2:
// of the five left, four still form a square and one turns to forest. Forest still counts as
// vegetation, so the order of the writes does not affect the outcome.
void NaturalPropsPlacementSystem::TryRemovingPond(Int3 coords) const {
    for (const Int3 offset : NeighboursAround) {
        const Int3 voxel = coords + offset;
        if (!VoxelGrid3By3::Holds(voxel, pondData) || !BlockIsCompatible(voxel)) continue;
        if (std::ranges::none_of(Quadrants, [&](const Quadrant& square) { return CanBePond(voxel, square); }))
            VoxelGrid3By3::AddData(voxel, forestData);
    }
}

void NaturalPropsPlacementSystem::OnVoxelGridDataChanged(Int3 coords, BlockType oldData, BlockType newData) {
    const bool wasVegetation = anyLargePropData->Compare(oldData), isVegetation = anyLargePropData->Compare(newData);
    // Removing the vegetation above raises an event of its own, which does the cleanup for that
    // voxel. A change from one accepted stone to another leaves it standing.
    if (stoneData->Compare(oldData) && !stoneData->Compare(newData) && IsVegetation(coords + Dir::Up))
        VoxelGrid3By3::RemoveData(coords + Dir::Up);
    if (!wasVegetation && !isVegetation) return;
    // Comes before the river update, so that broken ponds are already forest when the runs are
    // searched.
    if (!isVegetation) RemoveBlock(coords);
    // Queued before the routine is started, because RebuildPieces ends as soon as it finds the set
    // empty. Voxels added while it waits are taken by the same routine.
    blocksToMarchThrough.Add(coords);
    if (!marching.IsPending()) marching = StartRoutine(RebuildPieces());
    UpdateRivers(coords, oldData, newData);
}

void NaturalPropsPlacementSystem::OnSlotsListUpdated_UpdateData(const SlotChanges& slotChangedDict) {
    // RemoveBlock writes to the small grid while this loop runs, hence the snapshot. A second
    // column slot in the same voxel finds the vegetation gone and is skipped.
    for (const SlotChangeInfo& change : Snapshot(slotChangedDict)) {
        const Int3 voxel = Grid3By3::VoxelOf(change.slotCoords);
        if (change.newData == SlotData::Column && IsVegetation(voxel)) RemoveBlock(voxel);
    }
}

// Reacts to a pond that comes or goes, to a river voxel that loses its vegetation, and to forest
// on a voxel that had none. A change between forest and river matches no case, so the writes of
// Retype do not set off new searches.
void NaturalPropsPlacementSystem::UpdateRivers(Int3 coords, BlockType oldData, BlockType newData) const {
    const bool wasPond = pondData->Compare(oldData), isPond = pondData->Compare(newData);
    if (wasPond != isPond) {
        for (const Int3 side : LevelEditorComponent::Neighbours) {
            if (wasPond && IsVegetation(coords + side)) TryRemovingRiver(coords + side, ignoreData);
            if (isPond && VoxelGrid3By3::Holds(coords + side, forestData)) TryCreatingRiver(coords + side, ignoreData);
        }
    } else if (riverData->Compare(oldData) && !anyLargePropData->Compare(newData)) {
        TryRemovingRiver(coords, ignoreData);
    } else if (forestData->Compare(newData) && !anyLargePropData->Compare(oldData)) {
        TryCreatingRiver(coords, ignoreData);
    }
}

// River is passable as well as forest, so runs can follow a river that already exists.
Runs NaturalPropsPlacementSystem::FindRuns(Int3 start, BlockType endPoint, int maxLength) const {
    return {start, Utilities::Rules_LargeGrid({endPoint}, {forestData, riverData}, maxLength),
            [this](Int3 voxel) { return VoxelGrid3By3::Holds(voxel, pondData); }};
}

// With ignoreData it first looks for ponds in reach, then calls itself from each end found with
// pondData as target. That second call takes the first branch, so the recursion ends there, and
// maxPondLength applies to it alone.
void NaturalPropsPlacementSystem::TryCreatingRiver(Int3 startingCoords, BlockType targetEndPointData) const {
    if (targetEndPointData != ignoreData)
        return Retype(FindRuns(startingCoords, targetEndPointData, maxPondLength).CellsToMark(), forestData, riverData);
    for (const Int3 end : FindRuns(startingCoords, pondData, Runs::FixedLimit).LastCells())
        TryCreatingRiver(end, pondData);
}

// Each of the two targets gets its own search, and one that finds no run changes nothing.
void NaturalPropsPlacementSystem::TryRemovingRiver(Int3 startingCoords, BlockType targetEndPointData) const {
    if (targetEndPointData == ignoreData) {
        TryRemovingRiver(startingCoords, forestData);
        return TryRemovingRiver(startingCoords, pondData);
    }
    const Runs runs = FindRuns(startingCoords, targetEndPointData, Runs::FixedLimit);
    if (!runs.FoundAny()) return;
    Retype(runs.CellsToUnmark(), riverData, forestData);
    // Ponds may still be joined by another way, so rivers are sought again once the old cells are
    // forest.
    TryCreatingRiver(startingCoords, ignoreData);
}

Routine NaturalPropsPlacementSystem::RebuildPieces() {
    // A count left from an earlier frame is dropped, while several routines started in one frame
    // share one budget.
    if (calculationsFrame != Time::Frame()) calculations = 0;
    while (!blocksToMarchThrough.empty()) {
        // The fifteenth voxel waits: 14 are done in a first frame that starts from 0, and it is
        // then done uncounted in the next, which makes 15 there.
        if (++calculations == numberOfCalculationsPerFrame) {
            co_await NextFrame{};
            calculations = 0;
        }
        // Read after a possible wait, so it names the frame in which the work is really done.
        calculationsFrame = Time::Frame();
        UpdateLargePropsAt(blocksToMarchThrough.TakeFirst());
    }
}

// The neighbours are updated too, because the choice of a piece depends on the voxels around it.
void NaturalPropsPlacementSystem::UpdateLargePropsAt(Int3 coords) {
    UpdateGraphics(coords);
    for (const Int3 offset : NeighboursAround) UpdateGraphics(coords + offset);
}

void NaturalPropsPlacementSystem::UpdateGraphics(Int3 blockCoords) {
    // Drawn afresh, the trees would jump about whenever a neighbour is painted.
    if (const auto* drawn = placedGraphicsDict.Find(blockCoords); drawn && lookupTable && IsVegetation(blockCoords)) {
        // The marching cube is shared, so it must be set to this voxel before StillFits reads it.
        VoxelGrid3By3::VoxelGridMarchingCube.cell = blockCoords;
        if (lookupTable->StillFits(drawn->Get(), VoxelGrid3By3::VoxelGridMarchingCube)) return;
    }
    // Remembers whether a piece stood here: a replacement appears at once, and just a piece on a
    // bare voxel is animated.
    const bool replaced = DestroyPiece(blockCoords);
    Object* piece = DrawPiece(blockCoords, anyLargePropData, lookupTable);
    if (!piece) return;
    // A tree's crown stands where the picking mesh has no face: pointing at it is pointing at its ground.
    TilePiece::Mark(*piece, [nature = Ref<const NaturalPropsPlacementSystem>(this), blockCoords](Vec3) {
        // The ground is worked out at each call, so the answer follows the grid as it is then;
        // without vegetation there is none.
        return nature ? nature->GroundOf(blockCoords) : std::nullopt;
    });
    if (!replaced && graphicsEffects) graphicsEffects->PlaceAnimated(*piece);
}

std::optional<FaceData> NaturalPropsPlacementSystem::GroundOf(Int3 voxel) const {
    if (!IsVegetation(voxel)) return std::nullopt;
    const auto filled = [](Int3 cell) { return VoxelGrid3By3::GetData(cell) != VoxelGrid3By3::EmptySlotType; };
    // Vegetation under a tile's bottom hangs from it; any other stands on the tile below, or on the floor.
    const Int3 below = voxel + Dir::Down, above = voxel + Dir::Up;
    // At height 2 with a tile at 3 and nothing at 1, the vegetation hangs. With both filled, or
    // neither, it stands. At height 0 the voxel below is at -1, which means the floor, so it
    // stands there too.
    const bool hangs = below.y >= 0 && !filled(below) && filled(above);
    return FaceData{hangs ? above : below, voxel};
}

}  // namespace hamletry
