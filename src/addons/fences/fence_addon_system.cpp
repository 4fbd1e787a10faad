/*
 * Puts rails round the building tops that can be reached, and takes them away when the way up
 * goes. Tile and slot changes lead to a review of the tops nearby, which writes fence slots to the
 * grid at once. Those writes come back as slot changes and queue redraws, which a routine works
 * off over several frames. The set of reviewed slots spares a large top from being flooded again
 * within one batch, so it must be cleared before each new one.
 */
#include "addons/fences/fence_addon_system.h"

#include "addons/shared/building_top.h"
#include "world/grids/slot_changes.h"

namespace hamletry {

using enum SlotData;

namespace {

const auto& Sides = LevelEditorComponent::Neighbours;

/// The eight outer slots of a voxel's top.
constexpr std::array fenceSlotsPattern{5, 8, 11, 14, 17, 20, 23, 26};

const TopAccess FenceAccess{{Mini_Bridge, AnyLadder, Stairs}, &Grid3By3::GetData};

// One side that is neither the same kind nor a tile's centre makes an edge. The centre holds
// LB_Center instead of the building's kind, and would otherwise draw rails round the middle of
// each tile.
bool IsOnEdge(Int3 slot, SlotData kind) {
    return std::ranges::any_of(Sides, [&](Int3 side) {
        return !Grid3By3::Holds(slot + side, kind) && !Grid3By3::Holds(slot + side, LB_Center);
    });
}

bool IsFence(Int3 slot) { return Grid3By3::Holds(slot, Fence); }

}  // namespace

void FenceAddonSystem::OnEnable() { Listen(HeldGrowth::OnFencesDue, &FenceAddonSystem::ReviewHeldTops); }

void FenceAddonSystem::TilePlacementSystem_OnTilePlaced(Int3 voxel, TileType) { ReviewTopsAround(voxel); }

void FenceAddonSystem::TilePlacementSystem_OnTileRemoved(Int3 voxel, TileType) {
    // With the tile gone its top is no longer found by a review, so its rails have to be cleared
    // here.
    for (const int corner : fenceSlotsPattern)
        SetFence(Grid3By3::GetSlotCoordinatesByCorner(voxel, corner) + Dir::Up, false);
    ReviewTopsAround(voxel);
}

// A tile joins or parts the tops on its own level, and covers or bares those on the level below.
void FenceAddonSystem::ReviewTopsAround(Int3 voxel) {
    reviewed.Clear();
    for (const Int3 middle : {voxel, voxel + Dir::Down}) {
        ReviewTop(TopEdgeSlot(middle));
        for (const Int3 side : Sides) ReviewTop(TopEdgeSlot(middle + side));
    }
}

void FenceAddonSystem::OnSlotsListUpdated_UpdateData(const SlotChanges& slotChangedDict) {
    reviewed.Clear();
    SmallGridAddonBase::OnSlotsListUpdated_UpdateData(slotChangedDict);
}

void FenceAddonSystem::OnGrid3By3SlotDataChanged(Int3 slot, SlotData oldData, SlotData newData) {
    const auto toggles = [&](SlotData kind) { return Toggles(kind, oldData, newData); };
    if (toggles(Fence)) QueueRefresh(slot);

    // A slot emptied by something else may now take a rail that was refused before. Fences are
    // left out because SetFence empties slots itself and would set off another review.
    const bool vacated = newData == Empty && oldData != Fence;
    if (vacated || std::ranges::any_of(std::array{Door_Decoration, Mini_Bridge, Bridge, AnyLadder, Stairs}, toggles)) {
        ReviewTop(slot + Dir::Down);
        // The side may lie on any level of its voxel. Of three heights in a row just one is a top
        // slot, so from y = 3 only 2 gets through ReviewTop, and from y = 4 only 5.
        for (const Int3 side : Sides)
            for (const int level : {1, 0, -1}) ReviewTop(slot + side + level * Dir::Up);
    }
    if (toggles(Balcony))
        for (const Int3 diagonal : LevelEditorComponent::DiagonalNeighbours) ReviewTop(slot + diagonal + Dir::Down);

    // Only fences are redrawn, and a town being built or loaded often has none yet.
    if (Grid3By3::CountOf(Fence) > 0)
        for (const Int3 influenced : GetInfluencesSlots(slot, oldData, newData)) QueueRefresh(influenced);
}

// Random buildings are judged voxel by voxel and never enter the reviewed set. Large ones are
// judged as a connected whole.
void FenceAddonSystem::ReviewTop(Int3 slot) {
    const SlotData kind = Grid3By3::GetData(slot);
    if (slot.y % 3 != 2 || !IsOpenTop(slot, kind) || reviewed.Contains(slot)) return;
    if (IsRandomBuildingKind(kind))
        CheckFencePlacementForRandomBuilding(Grid3By3::VoxelOf(slot));
    else if (kind == LB_Center)
        ReviewTop(slot + Dir::Forward);
    else if (IsLargeBuildingKind(kind) && HeldGrowth::held)
        heldTops.Add(slot);
    else if (IsLargeBuildingKind(kind))
        CheckFencePlacementForLargeBuilding(slot);
}

// Expects the hold to be over, since ReviewTop would otherwise put the slots straight back.
void FenceAddonSystem::ReviewHeldTops() {
    reviewed.Clear();
    for (const Int3 slot : heldTops.Take()) ReviewTop(slot);
}

void FenceAddonSystem::CheckFencePlacementForLargeBuilding(Int3 slot) {
    const SlotData kind = Grid3By3::GetData(slot);
    const std::vector<Int3> top = ConnectedTop(slot, kind);
    // One slot with a way up makes the whole connected top walkable.
    const bool walkable = std::ranges::any_of(top, [&](Int3 part) { return FenceAccess.Reaches(part, kind); });
    // Inner slots are set as well, to false, which removes rails left standing where two tops have
    // grown together.
    for (const Int3 part : top) SetFence(part + Dir::Up, walkable && IsOnEdge(part, kind));
    for (const Int3 part : top) reviewed.Add(part);
}

void FenceAddonSystem::CheckFencePlacementForRandomBuilding(Int3 voxel) const {
    const auto slotOf = [&](int corner) { return Grid3By3::GetSlotCoordinatesByCorner(voxel, corner); };
    const bool walkable = std::ranges::any_of(fenceSlotsPattern, [&](int corner) {
        return FenceAccess.Reaches(slotOf(corner), Grid3By3::GetData(slotOf(corner)));
    });
    // Here the eight slots are fenced or cleared together, even towards a neighbouring random
    // building.
    for (const int corner : fenceSlotsPattern) SetFence(slotOf(corner) + Dir::Up, walkable);
}

// A slot that already agrees is not written, so a repeated review causes no new changes. Removal
// can only hit a fence, and a slot taken by something else simply goes without.
void FenceAddonSystem::SetFence(Int3 slot, bool wanted) const {
    if (wanted == IsFence(slot)) return;
    if (!wanted)
        Grid3By3::RemoveData(slot);
    else if (SlotIsCompatible(slot))
        Grid3By3::AddData(slot, Fence);
}

// Most influenced slots are nowhere near a fence, and would only hold up those that are.
void FenceAddonSystem::QueueRefresh(Int3 slot) {
    if (!IsFence(slot) && std::ranges::none_of(Sides, [&](Int3 side) { return IsFence(slot + side); })) return;
    slotsToMarchThrough.Add(slot);
    if (!marching.IsPending()) marching = StartRoutine(Refresh());
}

Routine FenceAddonSystem::Refresh() {
    // Waiting first lets the changes of this frame gather in the set.
    co_await NextFrame{};
    for (int done = 1; !slotsToMarchThrough.empty(); ++done) {
        // At 15 the first run handles 14 slots and each later one 15. The setting must not be
        // zero. Slots queued during a pause are picked up by the same loop.
        if (done % numberOfCalculationsPerFrame == 0) co_await NextFrame{};
        UpdateFenceAt(slotsToMarchThrough.TakeFirst());
    }
}

void FenceAddonSystem::UpdateFenceAt(Int3 slot) {
    UpdateGraphics(slot);
    // The shape of a rail depends on the rails beside it, so those are drawn again too.
    for (const Int3 side : Sides)
        if (IsFence(slot + side)) UpdateGraphics(slot + side);
}

void FenceAddonSystem::UpdateGraphics(Int3 slot) { Redraw(slot, IsFence(slot), *graphicsEffects); }

void FenceAddonSystem::ApplyFiltersToConfiguration(Int3 slot) {
    const SlotData building = Grid3By3::GetData(slot + Dir::Down);
    auto& sample = Grid3By3::MarchingCube3By3.SampleForEditing(slot);
    if (!Accepts(AnyBuilding, building)) return;

    // Decides whether two rails belong together: on random buildings they must share a voxel, on
    // large ones the same kind must lie beneath both.
    const auto sharesTop = [&](Int3 other) {
        return IsRandomBuildingKind(building) ? Grid3By3::VoxelOf(other) == Grid3By3::VoxelOf(slot)
                                              : Grid3By3::Holds(other + Dir::Down, building);
    };
    const auto isForeign = [&](int corner) {
        const SlotData kind = sample[corner];
        // Only rails on the fence's own level are tested against its top.
        if (kind == Fence) return corner % 3 == 1 && !sharesTop(slot + Corners::CornersArray[corner]);
        return kind == Vegetation || kind == LargeProp || (kind != building && Accepts(AnyBuildingOrStone, kind));
    };
    // Corners 0 to 2 are the fence's own upright line, which keeps the building under it. Corner 1
    // is the fence itself and is never blanked.
    for (int corner = 0; corner < 27; ++corner)
        if ((corner >= 3 && isForeign(corner)) || (corner != 1 && AnyAccepts(neighborsToIgnore, sample[corner])))
            sample[corner] = Empty;
}

}  // namespace hamletry
