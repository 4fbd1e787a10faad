/*
 * Decides for the open tops of one building kind whether they carry a double roof, single and
 * slope roofs, or none because people can walk there. Changes to tiles and slots are turned into a
 * list of buildings, and each top on it is decided through the two roof creators. Roofs are
 * written to the voxel grid one level above their building, and voxels to redraw wait in a queue
 * that a routine empties over several frames. While growth is held, decisions on large buildings
 * are stored and taken at the end of the hold.
 */
#include "addons/roofs/roof_addon_system.h"

#include "addons/roofs/double_roof_creator.h"
#include "addons/roofs/single_roof_creator.h"
#include "addons/shared/building_top.h"
#include "addons/shared/held_growth.h"
#include "world/editor/tile_piece.h"
#include "world/effects/graphical_object_effects.h"
#include "world/grids/slot_changes.h"

namespace hamletry {

using enum SlotData;

namespace {

const auto& Sides = LevelEditorComponent::Neighbours;
const auto& Diagonals = LevelEditorComponent::DiagonalNeighbours;

// Reads the kind from the edge of the tile's top, whichever slot of that tile is asked about.
SlotData TileKindAt(Int3 slot) { return Grid3By3::GetData(TopEdgeSlot(Grid3By3::VoxelOf(slot))); }

const TopAccess RoofAccess{{Mini_Bridge, AnyLadder, Column, SmallProps, Stairs}, TileKindAt};

// Asks all 27 slots of the voxel, and a single way in is enough.
bool RandomBuildingIsWalkable(Int3 voxel) {
    const SlotData kind = Grid3By3::GetData(TopEdgeSlot(voxel));
    for (int corner = 0; corner < 27; ++corner)
        if (RoofAccess.Reaches(Grid3By3::GetSlotCoordinatesByCorner(voxel, corner), kind)) return true;
    return false;
}

// The voxel itself is not added. A caller that wants it passes it in, and it then comes first in
// the order of decision.
OrderedSet<Int3> WithSidesOf(Int3 voxel, OrderedSet<Int3> voxels = {}) {
    for (const Int3 side : Sides) voxels.Add(voxel + side);
    return voxels;
}

void CollectBuildingsBeside(Int3 slot, OrderedSet<Int3>& buildings) {
    for (const Int3 side : Sides) {
        const Int3 voxel = Grid3By3::VoxelOf(slot + side);
        if (Grid3By3::Holds(slot + side, AnyBuilding))
            buildings.Add(voxel);
        else if (Grid3By3::InBounds(slot + side))
            buildings = WithSidesOf(voxel, std::move(buildings));
    }
}

void CollectBuildingBelow(Int3 slot, OrderedSet<Int3>& buildings) {
    if (IsBuildingKind(Grid3By3::GetData(slot + Dir::Down))) buildings.Add(Grid3By3::VoxelOf(slot + Dir::Down));
}

}  // namespace

void RoofAddonSystem::OnCreate() {
    VoxelGridBlockBase::OnCreate();
    isRandomBuilding = anyRandomBuilding->Compare(targetBuildingData);
}

void RoofAddonSystem::OnEnable() {
    Listen(VoxelGrid3By3::OnSlotDataChangedEvent, &RoofAddonSystem::OnVoxelGridDataChanged);
    Listen(HeldGrowth::OnRoofsDue, [this] {
        // The list is emptied before the decisions run. The hold must be over by then, or
        // DecideRoofs would only store the buildings again.
        DecideRoofs(std::exchange(heldBuildings, {}));
        StartRefresh();
    });
}

bool RoofAddonSystem::HoldsSingleOrSlopeRoof(Int3 voxel) const {
    return VoxelGrid3By3::Holds(voxel, singleRoofData) || VoxelGrid3By3::Holds(voxel, slopeRoofData);
}

// A roof does not count as cover, so a top that already has one can be decided anew.
bool RoofAddonSystem::CheckUpCompatibility(Int3 voxel) const {
    const Int3 above = voxel + Dir::Up;
    return VoxelGrid3By3::InBounds(above) &&
           (VoxelGrid3By3::Holds(above, emptyData) || VoxelGrid3By3::Holds(above, anyRoofData));
}

std::vector<Int3> RoofAddonSystem::GetRoofCoords(Int3 voxel) const {
    if (!HoldsTarget(voxel)) return {};
    auto top = Flood(voxel, [this](Int3 next) { return HoldsTarget(next) && CheckUpCompatibility(next); });
    // The flood starts with this voxel whether or not it is open, so a covered one is taken off
    // the front. Asking from a covered voxel still gives the open top around it.
    if (!CheckUpCompatibility(voxel)) top.erase(top.begin());
    return top;
}

// One unsuitable voxel refuses the whole top. The starting voxel is tested on its own, because
// GetRoofCoords leaves it out when it is covered.
bool RoofAddonSystem::RoofIsCompatible(Int3 voxel, bool doubleRoof) const {
    const auto suits = [&](Int3 building) {
        return doubleRoof ? doubleRoofCreator->DoubleRoofCompatibility(building)
                          : singleRoofCreator->SingleRoofCompatibility(building);
    };
    return HoldsTarget(voxel) && suits(voxel) && std::ranges::all_of(GetRoofCoords(voxel), suits);
}

// Takes a slot, not a voxel. It answers false for random buildings, which have their own test.
bool RoofAddonSystem::RoofIsWalkable(Int3 slot) {
    if (!IsLargeBuildingKind(Grid3By3::GetData(slot))) return false;
    const Int3 voxel = Grid3By3::VoxelOf(slot);
    const SlotData kind = Grid3By3::GetData(TopEdgeSlot(voxel));
    return std::ranges::any_of(ConnectedTop(TopCenterSlot(voxel), kind),
                               [&](Int3 top) { return RoofAccess.Reaches(top, kind); });
}

void RoofAddonSystem::OnVoxelGridDataChanged(Int3 coords, BlockType oldData, BlockType newData) {
    const bool anyAdded = anyBuildingOrStoneData->Compare(newData);
    // Roofs are written to this same grid, and without this exit each of them would start another
    // round of decisions.
    if (!anyAdded && !anyBuildingOrStoneData->Compare(oldData)) return;

    UpdateRoofAtVoxel(coords);
    // A new tile covers what lies below it, while a removed one may leave the tile below open to a
    // roof.
    anyAdded ? OnAnyTileAdded(coords) : TryCreatingOrRemovingRoof(coords + Dir::Down);
    if (targetBuildingData->Compare(newData))
        isRandomBuilding ? TryCreatingOrRemovingRoof(coords) : OnLargeBuildingAdded(coords);
    else if (targetBuildingData->Compare(oldData))
        isRandomBuilding ? singleRoofCreator->RemoveSingleRoofRandomBuilding(coords) : OnLargeBuildingRemoved(coords);
    StartRefresh();
}

// The tile has taken the place of whatever roof was there, so only the rest of that roof needs attention.
void RoofAddonSystem::OnAnyTileAdded(Int3 voxel) {
    const Int3 covered = voxel + Dir::Down;
    // Random buildings carry their roofs voxel by voxel, so covering one leaves no remainder to
    // mend.
    if (isRandomBuilding || !HoldsTarget(covered)) return;
    doubleRoofCreator->RemoveDoubleRoofCenterPoint(covered);
    DecideRoofs(WithSidesOf(covered));
}

void RoofAddonSystem::OnLargeBuildingAdded(Int3 voxel) {
    DecideRoofs(WithSidesOf(voxel, {voxel}));
    // Roofs on the tile's own level may now have a wall to lean on.
    UpdateSingleRoofsAround(voxel);
}

void RoofAddonSystem::OnLargeBuildingRemoved(Int3 voxel) {
    // The roof has to leave the grid before its neighbours are looked at, since they choose
    // between slope and single by what stands beside them.
    if (const Int3 roof = voxel + Dir::Up; VoxelGrid3By3::Holds(roof, anyRoofData)) {
        VoxelGrid3By3::RemoveData(roof);
        UpdateRoofAtVoxel(roof);
        doubleRoofCreator->RemoveDoubleRoofCenterPoint(voxel);
        UpdateSingleRoofsAround(roof);
    }
    // The top may have fallen apart, so each side is decided separately.
    DecideRoofs(WithSidesOf(voxel));
    // This second pass is one level lower, for roofs that leaned on the removed tile.
    UpdateSingleRoofsAround(voxel);
}

void RoofAddonSystem::OnSlotsListUpdated_UpdateData(const SlotChanges& slotChangedDict) {
    OrderedSet<Int3> buildings;
    // Collecting first means that a top touched by many changes in the batch is listed without
    // repeats.
    for (const auto& entry : slotChangedDict) CollectAffectedBuildings(entry.value, buildings);
    DecideRoofs(buildings);
    StartRefresh();
}

void RoofAddonSystem::CollectAffectedBuildings(const SlotChangeInfo& change, OrderedSet<Int3>& buildings) const {
    const Int3 slot = change.slotCoords;
    const auto toggles = [&](SlotData kind) { return Toggles(kind, change.oldData, change.newData); };
    const bool climbs = toggles(AnyLadder) || toggles(Stairs);
    // A fence stands where people walk, so it also tells of a way whose slot was written again within this batch.
    const bool roofed = VoxelGrid3By3::Holds(Grid3By3::VoxelOf(slot), anyRoofData);
    // A fence put in under a roof shows that the top is walkable after all. A fence that leaves an
    // unroofed voxel empty suggests that a roof may fit again.
    const bool fenceDisagrees = roofed ? change.newData == Fence : change.oldData == Fence && change.newData == Empty;

    // Bridges, ladders and stairs can lead to a building from the side, so the buildings next to
    // the slot are affected.
    if (climbs || toggles(Bridge)) CollectBuildingsBeside(slot, buildings);
    // These stand on a top, so the building directly beneath is affected.
    if (climbs || toggles(Column) || toggles(Mini_Bridge) || toggles(SmallProps) || fenceDisagrees) {
        CollectBuildingBelow(slot, buildings);
        // A random building looks one slot past its own edge, so what stands on the edge of the house next door
        // opens its top as well.
        if (isRandomBuilding)
            for (const Int3 side : Sides) CollectBuildingBelow(slot + side, buildings);
    }
    if (toggles(Door_Decoration))
        for (const Int3 side : Sides)
            if (Grid3By3::Holds(slot + side, Empty)) CollectBuildingBelow(slot + side, buildings);
    if (toggles(Balcony))
        for (const Int3 diagonal : Diagonals)
            if (Grid3By3::Holds(slot + diagonal, Empty) || Grid3By3::Holds(slot + diagonal, Fence))
                CollectBuildingBelow(slot + diagonal, buildings);
}

void RoofAddonSystem::DecideRoofs(const OrderedSet<Int3>& buildings) {
    if (HeldGrowth::held && !isRandomBuilding) {
        // In the order of their last mention, since the last decision about a top is the one that holds.
        for (const Int3 building : buildings) {
            heldBuildings.Remove(building);
            heldBuildings.Add(building);
        }
        return;
    }
    std::unordered_set<Int3> settled;
    for (const Int3 building : buildings) {
        if (!HoldsTarget(building) || !CheckUpCompatibility(building) || settled.contains(building)) continue;
        // A flat top with five listed voxels is decided once: the first decision marks all five,
        // and the other four are skipped.
        TryCreatingOrRemovingRoof(building);
        // Only slopes depend on the voxel from which a top is decided.
        if (isRandomBuilding || HoldsSingleOrSlopeRoof(building + Dir::Up)) continue;
        for (const Int3 voxel : GetRoofCoords(building)) settled.insert(voxel);
    }
}

// Tries the kinds in turn: double, then single, then none. The old double roof is cleared before a
// single one is tried, as both use the voxel above the building.
void RoofAddonSystem::TryCreatingOrRemovingRoof(Int3 building) {
    if (!HoldsTarget(building) || !CheckUpCompatibility(building)) return;
    if (isRandomBuilding) {
        if (RandomBuildingIsWalkable(building))
            singleRoofCreator->RemoveSingleRoofRandomBuilding(building);
        else
            singleRoofCreator->CreateSingleRoofRandomBuilding(building);
    } else if (!doubleRoofCreator->CreateDoubleRoof(building)) {
        doubleRoofCreator->RemoveDoubleRoof(building);
        if (!singleRoofCreator->CreateSingleRoofLargeBuilding(building))
            singleRoofCreator->RemoveSingleRoofLargeBuilding(building);
    }
}

void RoofAddonSystem::UpdateSingleRoofsAround(Int3 voxel) {
    for (const Int3 side : Sides)
        if (HoldsSingleOrSlopeRoof(voxel + side)) TryUpdatingSingleOrSlopeRoof(voxel + side);
}

void RoofAddonSystem::TryUpdatingSingleOrSlopeRoof(Int3 roof) {
    TryConversionOfSingleAndSlopeRoof(roof);
    // Neighbours follow after the roof itself, because a slope here can make a corner of one of
    // them.
    for (const Int3 side : Sides) TryConversionOfSingleAndSlopeRoof(roof + side);
}

void RoofAddonSystem::TryConversionOfSingleAndSlopeRoof(Int3 roof) {
    if (!HoldsSingleOrSlopeRoof(roof) || !HoldsTarget(roof + Dir::Down)) return;
    // Random buildings never get slopes. The corner rule comes first and reads what the neighbours
    // hold at this moment, so the order of conversion affects the result.
    const bool slopes = !isRandomBuilding && (IsSlopeCorner(roof) || LeansOnBuilding(roof));
    VoxelGrid3By3::AddData(roof, slopes ? slopeRoofData : singleRoofData);
    UpdateRoofAtVoxel(roof);
}

// Slopes along both axes meet here, so this voxel has to slope as well to join them.
bool RoofAddonSystem::IsSlopeCorner(Int3 roof) const {
    const auto slopeAlong = [&](Int3 axis) {
        return VoxelGrid3By3::Holds(roof + axis, slopeRoofData) || VoxelGrid3By3::Holds(roof - axis, slopeRoofData);
    };
    return slopeAlong(Dir::Forward) && slopeAlong(Dir::Right);
}

bool RoofAddonSystem::LeansOnBuilding(Int3 roof) const {
    const auto wallsAlong = [&](Int3 axis) { return HoldsTarget(roof + axis) + HoldsTarget(roof - axis); };
    // Wants a wall on just one side along an axis, and no facing pair on either. Forward alone
    // gives 1 and leans; forward and right give 1 and 1 and lean; forward and back give 2 and do
    // not.
    return std::max(wallsAlong(Dir::Forward), wallsAlong(Dir::Right)) == 1;
}

void RoofAddonSystem::StartRefresh() {
    // Only one routine runs at a time. One that is still pending also picks up voxels queued
    // later.
    if (!blocksToMarchThrough.empty() && !marching.IsPending()) marching = StartRoutine(Refresh());
}

Routine RoofAddonSystem::Refresh() {
    for (int done = 1; !blocksToMarchThrough.empty(); ++done) {
        // Pauses before each full count, so a setting of 10 handles nine voxels and then ten a
        // frame. Zero is not allowed.
        if (done % numberOfCalculationsPerFrame == 0) co_await NextFrame{};
        UpdateRoofAt(blocksToMarchThrough.TakeFirst());
    }
}

void RoofAddonSystem::UpdateRoofAt(Int3 voxel) {
    UpdateGraphics(voxel);
    if (isRandomBuilding) return;
    // The shape of a large roof depends on all eight voxels around it, so those over this building
    // kind are redrawn too.
    for (int i = 0; i < 4; ++i)
        for (const Int3 neighbour : {voxel + Sides[i], voxel + Diagonals[i]})
            if (HoldsTarget(neighbour + Dir::Down)) UpdateGraphics(neighbour);
}

void RoofAddonSystem::UpdateGraphics(Int3 voxel) {
    const bool roofed = HoldsSingleOrSlopeRoof(voxel) && HoldsTarget(voxel + Dir::Down);
    if (const auto* piece = placedGraphicsDict.Find(voxel); piece && roofed) {
        // The fit is judged on the sample, so the sample has to be filtered first, just as it is
        // before drawing.
        OverrideConfigurationInfoForLookupTable(voxel);
        if (lookupTable->StillFits(piece->Get(), VoxelGrid3By3::VoxelGridMarchingCube)) return;
    }
    const bool replaced = DestroyPiece(voxel);
    if (!roofed) return;
    OverrideConfigurationInfoForLookupTable(voxel);
    Object* piece = DrawPiece(voxel, anyRoofData, lookupTable);
    if (!piece) return;
    MarkAsTop(*piece);
    // A piece that takes the place of another appears without animation, so a changing roof does
    // not pop up again.
    if (!replaced) graphicsEffects->PlaceAnimated(*piece);
}

void RoofAddonSystem::MarkAsTop(Object& piece) const {
    // The mark holds a reference and tests it on each use, since a piece can be asked after the
    // system has gone.
    TilePiece::Mark(piece, [roofs = Ref<const RoofAddonSystem>(this)](Vec3 point) {
        return roofs ? roofs->TopUnder(point) : std::nullopt;
    });
}

// Finds the building and roof voxel that belong to a point on a roof piece. It searches the nine
// voxel columns around the point and takes the roof whose tile is nearest in plan.
std::optional<FaceData> RoofAddonSystem::TopUnder(Vec3 point) const {
    const Int3 at = LevelEditorComponent::VoxelCoords(point);
    if (at == NoCell) return std::nullopt;
    const Vec2 halfTile = Vec2(LevelEditorComponent::TileSize.x, LevelEditorComponent::TileSize.z) / 2.f;
    std::optional<FaceData> nearest;
    float nearestDistance = 0;
    for (const Int3 offset : Grid3By3::CornersArray) {
        if (offset.y != 0) continue;
        // A spire rises above its voxel, and eaves stand out over the neighbours.
        for (Int3 roof = at + offset; roof.y >= at.y - 2; roof += Dir::Down) {
            if (!VoxelGrid3By3::Holds(roof, anyRoofData) || !HoldsTarget(roof + Dir::Down)) continue;
            const Vec3 middle = LevelEditorComponent::VoxelPosition(roof);
            // Measures to the edge of the tile and gives 0 inside it. With tiles 2 wide, a point
            // 1.5 from the middle along one axis is 0.5 away.
            const float distance =
                glm::length(glm::max(glm::abs(Vec2(point.x - middle.x, point.z - middle.z)) - halfTile, 0.f));
            if (!nearest || distance < nearestDistance) {
                nearest = FaceData{roof + Dir::Down, roof};
                nearestDistance = distance;
            }
            // Only the highest roof of a column counts.
            break;
        }
    }
    return nearest;
}

// On its own level a piece sees only its own kind of building, and the roofs that stand on it.
void RoofAddonSystem::OverrideConfigurationInfoForLookupTable(Int3 roof) const {
    auto& sample = VoxelGrid3By3::VoxelGridMarchingCube.SampleForEditing(roof);
    for (int level = Corners::forwardIndices[1]; level < 27; level += 3) {
        const bool isRoof = singleRoofData->Compare(sample[level]) || slopeRoofData->Compare(sample[level]);
        // A roof is judged by the building one level below it, anything else by itself. For a
        // random building all these entries are blanked, so its roof takes no account of
        // neighbours on that level.
        if (isRandomBuilding || !targetBuildingData->Compare(sample[isRoof ? level - 1 : level]))
            sample[level] = emptyData;
    }
}

}  // namespace hamletry
