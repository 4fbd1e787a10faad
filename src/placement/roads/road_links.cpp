/*
 * Keeps the short road pieces, or stubs, that join roads to doors, bridges and ladders.
 * UpdateLinks receives each slot change and picks the handler for what came or went. Handlers for
 * arrivals fill the slot between a road and its target, and handlers for departures empty it
 * unless something else still needs it. These writes change the grid too, and the slots they touch
 * are listed in slotsToMarchThrough for redrawing.
 */
#include "placement/links/ladder_placement_system.h"
#include "placement/roads/road_placement_system.h"
#include "world/grids/slot_changes.h"

namespace hamletry {
namespace {

using enum SlotData;

const auto& Sides = LevelEditorComponent::Neighbours;

bool IsLadder(Int3 slot) { return Grid3By3::Holds(slot, AnyLadder); }

bool IsBeside(Int3 slot, SlotData pattern) {
    return std::ranges::any_of(Sides, [&](Int3 side) { return Grid3By3::Holds(slot + side, pattern); });
}

// The ladder faces away from its wall, so the direction is reversed. A type without a facing gives
// NoCell.
Int3 GetLadderToFacingWallDirection(SlotData ladderType) {
    const Int3 facing = LadderPlacementSystem::GetFacingDirectionFromLadderType(ladderType);
    return facing == Int3(0) ? NoCell : -facing;
}

/// Whether a ladder leans on the wall at this side of a voxel's middle, in any of its three columns.
bool LadderLeansAtSide(Int3 center, Int3 side) {
    // The columns are the middle of that side and one slot to its left and right. A ladder counts
    // only with a building, stone or decoration directly behind it.
    return std::ranges::any_of(std::array{-1, 0, 1}, [&](int column) {
        const Int3 slot = center + side + column * LevelEditorComponent::PerpendicularDirections.at(side);
        return IsLadder(slot) &&
               (Grid3By3::Holds(slot + side, AnyBuildingOrStone) || Grid3By3::Holds(slot + side, AnyDecoration));
    });
}

/// The road slot that led to a ladder's foot: under its lowest rung, or next to it along the wall.
std::optional<Int3> StubAtFoot(Int3 ladderSlot, SlotData ladderType) {
    const Int3 below = ladderSlot + Dir::Down;
    if (Grid3By3::Holds(below, AnyRoad)) return below;
    if (!Grid3By3::Holds(below, AnyStone)) return std::nullopt;
    const Int3 wall = GetLadderToFacingWallDirection(ladderType);
    for (const Int3 side : Sides)
        if (side != wall && side != -wall && Grid3By3::Holds(ladderSlot + side, AnyRoad)) return ladderSlot + side;
    return std::nullopt;
}

}  // namespace

void RoadPlacementSystem::UpdateLinks(Int3 slot, SlotData oldData, SlotData newData) {
    const auto went = [&](SlotData kind) { return Takes(kind, oldData, newData); };
    const auto came = [&](SlotData kind) { return Brings(kind, oldData, newData); };
    const bool isRoad = Accepts(AnyRoad, newData);
    // Done first and for each arriving road, whatever it replaced; the chain below then runs at
    // most one handler.
    if (isRoad) LinkRoad(slot, newData);

    // A road that replaces a ladder slot is the stub laid over the ladder's own foot, not a
    // removal. Treating it as one could take the new stub away again.
    if (went(AnyLadder) && !isRoad)
        LadderRemoved_CheckForRoadConnection_ExtendRoad(slot, oldData);
    else if (came(AnyLadder))
        LadderAdded_CheckForRoadConnection_ExtendRoad(slot);
    else if (went(Door_Decoration))
        DoorRemoved(slot);
    else if (came(Door_Decoration))
        DoorAdded(slot);
    else if (went(Bridge))
        BridgeRemoved(slot);
    else if (came(Bridge))
        BridgeAdded(slot);
    else if (oldData == Road_Private && !isRoad)
        RenewPrivateRoads(slot);
}

void RoadPlacementSystem::LayRoad(Int3 slot, SlotData roadType) {
    AddRoadToGrid(slot, roadType);
    slotsToMarchThrough.Add(slot);
}

// Empties the slot whatever it holds, so callers make sure first that it is a road.
void RoadPlacementSystem::RemoveStub(Int3 slot) {
    Grid3By3::RemoveData(slot);
    slotsToMarchThrough.Add(slot);
}

void RoadPlacementSystem::LinkRoad(Int3 roadSlot, SlotData roadType) {
    for (const Int3 side : Sides) {
        // A road at x = 4 with a door at x = 6 gets its stub at x = 5. The stub is rural beside a
        // rural road and private beside any other.
        if (Grid3By3::Holds(roadSlot + 2 * side, Door_Decoration)) {
            LayRoad(roadSlot + side, roadType == Road_Rural ? Road_Rural : Road_Private);
            TryCreatingPrivateRoad(roadSlot + side, Road_Plaza);
        }
        // A bridge lies one slot lower than the road that leads to it, while the stub stays at
        // road height.
        if (Grid3By3::Holds(roadSlot + 2 * side + Dir::Down, Bridge)) LayRoad(roadSlot + side, Road_Rural);
    }
}

void RoadPlacementSystem::DoorAdded(Int3 doorSlot) {
    for (const Int3 side : Sides) {
        if (!IsRoad(doorSlot + 2 * side)) continue;
        LayRoad(doorSlot + side, Road_Rural);
        // The stub is laid as rural and becomes private only if a run from it reaches a plaza.
        TryCreatingPrivateRoad(doorSlot + side, Road_Plaza);
    }
}

void RoadPlacementSystem::DoorRemoved(Int3 doorSlot) {
    for (const Int3 side : Sides) {
        const Int3 stub = doorSlot + side;
        if (!IsRoad(stub)) continue;
        // Must happen while the stub is still there, as it is where the search starts. Creating
        // again afterwards restores runs of other doors that shared these slots.
        if (Grid3By3::Holds(stub, Road_Private)) {
            TryRemovingPrivateRoad(stub, Road_Plaza);
            TryCreatingPrivateRoad(stub, Ignore);
        }
        // A stub that also serves a ladder stays.
        if (!IsBeside(stub, AnyLadder)) RemoveStub(stub);
    }
}

void RoadPlacementSystem::BridgeAdded(Int3 bridgeSlot) {
    for (const Int3 side : Sides)
        if (IsRoad(bridgeSlot + 2 * side + Dir::Up)) LayRoad(bridgeSlot + side + Dir::Up, Road_Rural);
}

void RoadPlacementSystem::BridgeRemoved(Int3 bridgeSlot) {
    for (const Int3 side : Sides)
        if (IsRoad(bridgeSlot + side + Dir::Up)) RemoveStub(bridgeSlot + side + Dir::Up);
}

void RoadPlacementSystem::RoadAdded_CheckForLadderConnection_ExtendRoad(Int3 roadSlot) {
    // A ladder's stub is laid over whatever is there: the ladder's own foot, or the fence at its top.
    const auto extend = [&](Int3 side) {
        // Written directly, because LayRoad passes over slots that are not compatible with a road.
        Grid3By3::AddData(roadSlot + side, Road_Rural);
        slotsToMarchThrough.Add(roadSlot + side);
    };
    // First the ladders that rise from this voxel, then those that come up to its floor from the
    // next voxel: their top is one slot down and two slots out from the centre.
    for (const Int3 side : Sides)
        if (LadderLeansAtSide(roadSlot, side) && !IsRoad(roadSlot + side)) extend(side);
    for (const Int3 side : Sides)
        if (IsLadder(roadSlot + Dir::Down + 2 * side)) extend(side);
}

// A ladder can join a road at its foot, in its own voxel, and at its top, in the voxel above the
// wall. Each of the two that has a road at its centre is checked again as if that road were new.
void RoadPlacementSystem::LadderAdded_CheckForRoadConnection_ExtendRoad(Int3 ladderSlot) {
    const Int3 wall = ladderSlot + GetLadderToFacingWallDirection(Grid3By3::GetData(ladderSlot));
    for (const Int3 voxel : {Grid3By3::VoxelOf(ladderSlot), Grid3By3::VoxelOf(wall) + Dir::Up})
        if (IsRoad(CenterFloorSlot(voxel))) RoadAdded_CheckForLadderConnection_ExtendRoad(CenterFloorSlot(voxel));
}

void RoadPlacementSystem::LadderRemoved_CheckForRoadConnection_ExtendRoad(Int3 ladderSlot, SlotData removedLadderType) {
    // The stub at the top lies one slot up and one to the side of the ladder.
    for (const Int3 side : Sides)
        if (IsRoad(ladderSlot + side + Dir::Up)) RemoveStub(ladderSlot + side + Dir::Up);
    const auto stub = StubAtFoot(ladderSlot, removedLadderType);
    // The foot's stub is kept while another ladder stands above it, or a door or ladder is beside
    // it.
    if (stub && !IsLadder(*stub + Dir::Up) && !IsBeside(*stub, Door_Decoration) && !IsBeside(*stub, AnyLadder))
        RemoveStub(*stub);
}

}  // namespace hamletry
