/*
 * Lays and removes roads by voxel while the grid stores them by slot, and draws them. A click goes
 * through AddRoad or RemoveRoad, which write slots and return the ones they touched;
 * roadsVoxelDict remembers which voxels have a road and decides where links and plazas can form.
 * Slot changes come back through OnGrid3By3SlotDataChanged, which keeps that set in step and
 * updates the links. Touched slots gather in slotsToMarchThrough until UpdateRoads registers them
 * and their neighbours for redrawing.
 */
#include "placement/roads/road_placement_system.h"

#include "world/effects/graphical_object_effects.h"
#include "world/effects/tile_effects.h"

namespace hamletry {
namespace {

using enum SlotData;
using Slots = RoadPlacementSystem::Slots;

const auto& Sides = LevelEditorComponent::Neighbours;

void Merge(Slots& into, const Slots& more) {
    for (const Int3 slot : more) into.Add(slot);
}

void Clear(Int3 slot, Slots& cleared) {
    Grid3By3::RemoveData(slot);
    cleared.Add(slot);
}

/// The side neighbours of some slots, each once.
Slots SlotsBeside(const Slots& slots) {
    Slots beside;
    for (const Int3 slot : slots)
        for (const Int3 side : Sides) beside.Add(slot + side);
    return beside;
}

}  // namespace

void RoadPlacementSystem::OnCreate() {
    SmallGridPlacementBase::OnCreate();
    // Without this the remembered runs in ForgetRuns would outlive the roads they were found on.
    Grid3By3::OnSlotDataChanged_Event.Connect(*this, &RoadPlacementSystem::ForgetRuns);
}

// Outside the level both answers are false. One road slot on the floor is enough for the voxel to
// count as having a road, and one compatible slot is enough to allow a new one.
PlacementTool::Verdict RoadPlacementSystem::CheckIfAllowed(Int3 facingCoords) const {
    if (!LevelEditorComponent::InBounds(facingCoords)) return {};
    const auto floor = FloorSlots(facingCoords);
    if (std::ranges::any_of(floor, IsRoad)) return {.alreadyExists = true};
    return {.allowed = std::ranges::any_of(floor, [this](Int3 slot) { return SlotIsCompatible(slot); })};
}

void RoadPlacementSystem::Highlight(const FaceData& face) {
    HighlightVoxel(face.facingVoxelCoordinate, CheckIfAllowed(face.facingVoxelCoordinate));
}

void RoadPlacementSystem::OnLeftMouseButton() {
    const auto face = FaceForPlacing();
    if (!face || !CheckIfAllowed(face->facingVoxelCoordinate).allowed) return;
    UpdateRoads(AddRoad(face->facingVoxelCoordinate, true));
    Grid3By3::UpdateAllSystems();
    tileEffects->PlaySoundOnTilePlace();
}

std::optional<Int3> RoadPlacementSystem::RoadToRemove() const {
    const auto face = FaceForRemoving();
    if (!face || !CheckIfAllowed(face->facingVoxelCoordinate).alreadyExists) return std::nullopt;
    return face->facingVoxelCoordinate;
}

void RoadPlacementSystem::OnRightMouseButton() {
    const auto voxel = RoadToRemove();
    if (!voxel) return;
    UpdateRoads(RemoveRoad(*voxel));
    Grid3By3::UpdateAllSystems();
    tileEffects->PlaySoundOnTileRemove();
}

void RoadPlacementSystem::TilePlacementSystem_OnTilePlaced(Int3 voxelCoords, TileType) {
    UpdateRoads(RemoveRoad(voxelCoords));
}

void RoadPlacementSystem::TilePlacementSystem_OnTileRemoved(Int3 voxelCoords, TileType) {
    // A road that lay on the removed tile is in the voxel above it.
    UpdateRoads(RemoveRoad(voxelCoords + Dir::Up));
}

// Does nothing outside the grid, on a slot that already holds this kind, or on one that cannot
// take a road, so callers may ask freely.
void RoadPlacementSystem::AddRoadToGrid(Int3 slot, SlotData roadType) const {
    if (Grid3By3::InBounds(slot) && !Grid3By3::Holds(slot, roadType) && SlotIsCompatible(slot))
        FillSlot(slot, roadType);
}

// A plaza is tried first, and a plain road is laid only if none forms. Rural slots next to a new
// plaza are then tried as the start of a private road, since the plaza may be the end they lacked.
Slots RoadPlacementSystem::AddRoad(Int3 voxel, bool createPlazaFirst) {
    const Slots plaza = createPlazaFirst ? TryCreatingPlaza(voxel) : Slots{};
    Slots written = plaza;
    Merge(written, plaza.empty() ? CreateRoad(voxel) : JoinRoadsToPlaza(plaza));
    RoadAdded_CheckForLadderConnection_ExtendRoad(CenterFloorSlot(voxel));
    for (const Int3 slot : SlotsBeside(plaza))
        if (Grid3By3::Holds(slot, Road_Rural)) TryCreatingPrivateRoad(slot, Road_Plaza);
    return written;
}

Slots RoadPlacementSystem::CreateRoad(Int3 voxelCoords) {
    Slots written;
    const auto lay = [&](Int3 slot) {
        if (IsRoad(slot) || !SlotIsCompatible(slot)) return;
        AddRoadToGrid(slot, Road_Rural);
        written.Add(slot);
    };
    const Int3 center = CenterFloorSlot(voxelCoords);
    // Listed before anything is laid, so that the voxel counts as a road for its neighbours.
    if (SlotIsCompatible(center)) roadsVoxelDict.insert(voxelCoords);
    lay(center);
    for (const Int3 side : Sides) {
        if (!roadsVoxelDict.contains(voxelCoords + side)) continue;
        // Both slots between two voxel centres are filled, the second of them inside the
        // neighbour. With centres at x = 4 and x = 7 these are 5 and 6, so the road runs unbroken.
        // Links are laid only towards voxels that already have a road.
        lay(center + side);
        lay(center + 2 * side);
    }
    TryCreatingPrivateRoad(center, Ignore);
    return written;
}

bool RoadPlacementSystem::IsPlaza(Int3 coords, const Quadrant& neighbours, bool checkOnLargeGrid) const {
    return std::ranges::all_of(neighbours, [&](Int3 offset) {
        return checkOnLargeGrid ? roadsVoxelDict.contains(coords + offset)
                                : Grid3By3::Holds(coords + offset, Road_Plaza);
    });
}

Slots RoadPlacementSystem::TryCreatingPlaza(Int3 coords) const {
    Slots plaza;
    for (const Quadrant& quadrant : Quadrants) Merge(plaza, CreatePlaza(coords, quadrant));
    return plaza;
}

Slots RoadPlacementSystem::CreatePlaza(Int3 coords, const Quadrant& neighbours) const {
    Slots plaza;
    if (!IsPlaza(coords, neighbours, true)) return plaza;
    // Four steps each way run from this voxel's centre to the centres of its neighbours: from 4,
    // the slots 4, 5, 6 and 7.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const Int3 slot = CenterFloorSlot(coords) + i * neighbours[0] + j * neighbours[2];
            // Slots that cannot take a road are left out, so a plaza may have gaps.
            if (!SlotIsCompatible(slot)) continue;
            Clear(slot, plaza);
            AddRoadToGrid(slot, Road_Plaza);
        }
    return plaza;
}

Slots RoadPlacementSystem::JoinRoadsToPlaza(const Slots& plaza) {
    Slots written, handled;
    for (const Int3 slot : plaza) {
        const Int3 voxel = Grid3By3::VoxelOf(slot);
        if (!handled.Add(voxel)) continue;
        // Must come before the roads around are laid again, as CreateRoad links only to listed
        // voxels. Each voxel is handled once, although a plaza has several slots in it.
        roadsVoxelDict.insert(voxel);
        for (const Int3 side : Sides)
            if (roadsVoxelDict.contains(voxel + side) && IsPlainRoad(CenterFloorSlot(voxel + side)))
                Merge(written, CreateRoad(voxel + side));
    }
    return written;
}

// The voxel is cleared before the plazas around it are cut back. Private roads beside the changed
// plaza slots are then renewed, because the plaza they led to may be gone.
Slots RoadPlacementSystem::RemoveRoad(Int3 voxel) {
    Slots changed = ClearVoxel(voxel);
    const Slots plaza = TryRemovingPlazas(voxel);
    Merge(changed, plaza);
    for (const Int3 slot : SlotsBeside(plaza))
        if (Grid3By3::Holds(slot, Road_Private)) RenewPrivateRoads(slot);
    return changed;
}

Slots RoadPlacementSystem::ClearVoxel(Int3 voxelCoords) {
    Slots cleared;
    for (const Int3 side : Sides)
        if (const Int3 link = CenterFloorSlot(voxelCoords) + 2 * side; IsPlainRoad(link)) Clear(link, cleared);
    for (const Int3 slot : FloorSlots(voxelCoords))
        if (IsRoad(slot)) Clear(slot, cleared);
    return cleared;
}

// Works in two passes. The first clears plaza slots that touch this voxel's floor; the second
// looks at the plaza slots next to those and makes rural any that are no longer part of a full
// square. For a plaza over 4 to 7 and a voxel over 3 to 5, slot 6 is cleared and 7 is left as the
// rim to be checked.
Slots RoadPlacementSystem::TryRemovingPlazas(Int3 voxelCoords) const {
    Slots cleared;
    for (const Int3 slot : FloorSlots(voxelCoords))
        for (const Int3 offset : NeighboursAround)
            if (Grid3By3::Holds(slot + offset, Road_Plaza)) Clear(slot + offset, cleared);

    Slots changed = cleared;
    for (const Int3 slot : cleared)
        for (const Int3 offset : NeighboursAround) {
            const Int3 rim = slot + offset;
            if (!Grid3By3::Holds(rim, Road_Plaza)) continue;
            if (std::ranges::none_of(Quadrants, [&](const Quadrant& square) { return IsPlaza(rim, square, false); }))
                AddRoadToGrid(rim, Road_Rural);
            // Rim slots that stay plaza are returned as well, since their surroundings have
            // changed.
            changed.Add(rim);
        }
    return changed;
}

void RoadPlacementSystem::OnGrid3By3SlotDataChanged(Int3 slotCoords, SlotData oldData, SlotData newData) {
    const Int3 voxel = Grid3By3::VoxelOf(slotCoords);
    // A voxel is listed by its centre floor slot alone; changes to its other slots do not affect
    // roadsVoxelDict.
    const bool isCenter = slotCoords == CenterFloorSlot(voxel);
    if (Accepts(AnyRoad, newData)) {
        if (isCenter) roadsVoxelDict.insert(voxel);
    } else if (Accepts(AnyRoad, oldData)) {
        if (isCenter) roadsVoxelDict.erase(voxel);
        // A road overwritten by something else is listed here. The removing methods of this class
        // list the slots that they empty themselves.
        if (newData != Empty) slotsToMarchThrough.Add(slotCoords);
    }
    // Links come before the redraw, because they can add slots to the list.
    UpdateLinks(slotCoords, oldData, newData);
    UpdateRoads();
}

void RoadPlacementSystem::UpdateRoads(const Slots& changed) {
    Merge(slotsToMarchThrough, changed);
    UpdateRoads();
}

void RoadPlacementSystem::UpdateRoads() {
    while (!slotsToMarchThrough.empty()) {
        const Int3 slot = slotsToMarchThrough.TakeFirst();
        Grid3By3::AddGraphicsUpdateInfoToDictionary(slot);
        // The neighbours are included because the shape of a road piece depends on what lies
        // beside it.
        for (const Int3 side : Sides) Grid3By3::AddGraphicsUpdateInfoToDictionary(slot + side);
    }
}

const SlotTablePtr& RoadPlacementSystem::GetRelatedLookupTable(SlotData roadType) const {
    if (roadType == Road_Plaza) return plazaRoadLookup;
    return roadType == Road_Private ? privateRoadLookup : ruralRoadLookup;
}

void RoadPlacementSystem::UpdateGraphics(Int3 slot) {
    const SlotTablePtr& table = GetRelatedLookupTable(Grid3By3::GetData(slot));
    // A drawn piece is kept if it still suits its surroundings, which spares destroying and
    // drawing it again.
    if (const auto* drawn = placedGraphicsDict.Find(slot); drawn && *drawn && IsRoad(slot)) {
        ApplyFiltersToConfiguration(slot);
        if (table && table->StillFits((*drawn)->Get<Grid3By3GraphicalPiece>(), Grid3By3::MarchingCube3By3)) return;
    }
    const bool replaced = DestroyPiece(slot);
    Object* piece = DrawPiece(slot, AnyRoad, table);
    // Only a piece in a slot that had none is animated; one that merely changes shape is swapped
    // without it.
    if (piece && !replaced && graphicsEffects) graphicsEffects->PlaceAnimated(*piece);
}

}  // namespace hamletry
