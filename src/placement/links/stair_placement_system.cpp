/*
 * Builds, turns and removes flights of stairs, each filling six slots of one voxel. Two records
 * are kept in step: the slots that hold Stairs, and stairsVoxelDict, whose click blocker also
 * carries the flight's turn as its yaw. Mouse input and grid events reach functions that change
 * both and return the slots to redraw; StairsUpdate queues those slots, and the mouse handlers
 * then call UpdateAllSystems. Turns are handed down a column from its top flight, so adding or
 * removing one rebuilds the flights below it.
 */
#include "placement/links/stair_placement_system.h"

#include <algorithm>

#include "addons/walls/wall_decoration_system.h"
#include "placement/links/face_layer.h"
#include "world/effects/tile_effects.h"
#include "world/grids/ground_plan.h"
#include "world/grids/slot_changes.h"
#include "world/grids/tile_slots.h"
#include "world/grids/voxel_grid_3by3.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

using enum SlotData;
using Slots = StairPlacementSystem::Slots;

const auto& sides = LevelEditorComponent::Neighbours;

// Appends without dropping duplicates, so a slot may be listed twice. Both sides must be different
// vectors, because insert may not read from the vector that it grows.
Slots& operator+=(Slots& slots, const Slots& more) {
    slots.insert(slots.end(), more.begin(), more.end());
    return slots;
}

Slots FlightSlots(Int3 voxel, int rotationCount) {
    Slots slots;
    for (int corner :
         StairPlacementSystem::GetFinalizedStairPattern(StairPlacementSystem::baseStairPattern, rotationCount))
        slots.push_back(Grid3By3::GetSlotCoordinatesByCorner(voxel, corner));
    return slots;
}

bool HoldsStairs(Int3 slot) { return Grid3By3::Holds(slot, Stairs); }

// Looks at the column around each neighbouring slot, not just at the slot itself, and keeps those
// that hold stairs at this moment.
Slots StairsNear(Int3 slot, std::span<const Int3> directions) {
    Slots near;
    for (Int3 direction : directions)
        std::ranges::copy_if(ColumnAround(slot + direction), std::back_inserter(near), HoldsStairs);
    return near;
}

/// Whether the flight beside a slot may look different after this change.
bool ShapesStairs(SlotData oldData, SlotData newData) {
    // Old and new data count alike: a wall that disappears changes the look of a flight as much as
    // one that appears.
    constexpr std::array kinds{AnyBuildingOrStone, Door_Decoration, AnyLadder, Balcony};
    return AnyAccepts(kinds, oldData) || AnyAccepts(kinds, newData);
}

/// The lowest voxel of the empty shaft that reaches down from this one.
Int3 FootOfShaft(Int3 voxel) {
    while (voxel.y > 0 && !TilePlacementSystem::TileExists(voxel + Dir::Down)) voxel += Dir::Down;
    // With a tile at height 0 and nothing above it, a start at height 3 ends at 1. With no tile at
    // all it ends at 0. The starting voxel itself is not tested.
    return voxel;
}

}  // namespace

StairPlacementSystem::StairPlacementSystem()
    : SmallGridPlacementBase({VoxelOperation::Stairs, Faces::Sides, Trigger::Click, true}) {
    thisData = Stairs;
}

void StairPlacementSystem::OnEnable() {
    SmallGridPlacementBase::OnEnable();
    Listen(VoxelGrid3By3::OnSlotDataChangedEvent, &StairPlacementSystem::OnLargeGridDataChanged);
}

// One quarter turn is added to the angle of the side, and the remainder wraps it: 0 degrees gives
// 1, 180 gives 3, and 270 gives 4 % 4 = 0.
int StairPlacementSystem::RotationCountFromDirection(Int3 direction) {
    return (LevelEditorComponent::yAngleFromDirection.at(direction) / 90 + 1) % 4;
}

// The pattern becomes a mask of 27 cells first, because GetRotatedArray turns a whole
// neighbourhood and not a list of corners.
Neighbourhood<int> StairPlacementSystem::GetStairSlots(const Pattern& pattern, int rotationCount) {
    Neighbourhood<int> slots{};
    for (int corner : pattern) slots[corner] = 1;
    return Grid3By3::GetRotatedArray(slots, rotationCount);
}

// Reading the mask from corner 0 to 26 sorts the result, so an entry no longer matches the base
// corner at the same index. Code that needs that match, such as Highlight, must turn the base
// pattern itself.
auto StairPlacementSystem::GetFinalizedStairPattern(const Pattern& basePattern, int rotationCount) -> Pattern {
    const Neighbourhood<int> slots = GetStairSlots(basePattern, rotationCount);
    Pattern corners{};
    for (int corner = 0, found = 0; corner < 27; ++corner)
        if (slots[corner]) corners.at(found++) = corner;
    return corners;
}

// Flights may be stacked but not stand side by side. The voxel's own flight is not tested here, so
// an existing flight can still pass and be rebuilt.
bool StairPlacementSystem::HasRoomAround(Int3 voxel) const {
    return LevelEditorComponent::InBounds(voxel) && !TilePlacementSystem::TileExists(voxel) &&
           std::ranges::none_of(sides, [&](Int3 side) { return IsStairVoxel(voxel + side); }) &&
           Grid3By3::Holds(CenterFloorSlot(voxel + Dir::Up), Empty);
}

// A flight can rest on another flight, on a tile whose top centre slot is filled, or on a fence in
// that slot.
bool StairPlacementSystem::IsSupported(Int3 voxel) const {
    const Int3 below = voxel + Dir::Down;
    const SlotData floor = Grid3By3::GetData(TopCenterSlot(below));
    return IsStairVoxel(below) || IsTileKind(floor) || floor == Fence;
}

// Both flags stay false when room or support is lacking, even if the voxel has a flight.
// CreateStairs then leaves it as it is.
auto StairPlacementSystem::CheckIfAllowed(Int3 voxelCoords) const -> Verdict {
    if (!HasRoomAround(voxelCoords) || !IsSupported(voxelCoords)) return {};
    if (IsStairVoxel(voxelCoords)) return {.alreadyExists = true};
    const auto isCompatible = [this](Int3 slot) { return SlotIsCompatible(slot); };
    // The turn is not known here, so all 27 slots must be compatible, not just the six that one
    // turn would fill.
    return {.allowed = std::ranges::all_of(UpdateStairsAtVoxel(voxelCoords), isCompatible)};
}

void StairPlacementSystem::Highlight(const FaceData& face) {
    highlightedVoxelCoords = face.voxelCoordinate;
    highlightedFaceCoords = face.facingVoxelCoordinate;
    const Verdict verdict = CheckIfAllowed(highlightedFaceCoords);
    const Vec3 middle = LevelEditorComponent::VoxelPosition(highlightedFaceCoords);
    const Quat turn = Yaw(90.f * RotationCountFromDirection(face.Direction()));
    // The offsets of the base pattern are turned as vectors, which keeps highlighter i on the step
    // of base corner i.
    for (std::size_t i = 0; i < baseStairPattern.size(); ++i) {
        const Vec3 position = middle + turn * Grid3By3::GetCornerOffset(baseStairPattern[i]);
        ShowHighlighter(*highlighters.at(i), position, verdict).SetLocalRotation(turn);
    }
}

void StairPlacementSystem::UnHighlight() {
    SmallGridPlacementBase::UnHighlight();
    highlightedFaceCoords = NoCell;
}

void StairPlacementSystem::OnLeftMouseButton() {
    const auto face = FaceForPlacing();
    if (!face || !CheckIfAllowed(face->facingVoxelCoordinate).allowed) return;
    StairsUpdate(AddStairs(face->facingVoxelCoordinate, RotationCountFromDirection(face->Direction())));
    Grid3By3::UpdateAllSystems();
    tileEffects->PlaySoundOnTilePlace();
}

std::optional<Int3> StairPlacementSystem::StairsToRemove() const {
    const auto face = FaceForRemoving();
    if (!face || !CheckIfAllowed(face->facingVoxelCoordinate).alreadyExists) return std::nullopt;
    return face->facingVoxelCoordinate;
}

void StairPlacementSystem::OnRightMouseButton() {
    if (const auto face = FaceForRemoving()) highlightedFaceCoords = face->facingVoxelCoordinate;
    const auto voxel = StairsToRemove();
    if (!voxel) return;
    StairsUpdate(RemoveStairs(*voxel));
    Grid3By3::UpdateAllSystems();
    tileEffects->PlaySoundOnTileRemove();
}

// Walls go from the neighbours' sides that face the flight, on its own level and on the one above.
// The flights below are turned last, counting on from rotationCount.
Slots StairPlacementSystem::AddStairs(Int3 voxelCoords, int rotationCount) {
    for (Int3 side : sides) {
        WallDecorationSystem::RemoveWall(voxelCoords + side, -side);
        WallDecorationSystem::RemoveWall(voxelCoords + side + Dir::Up, -side);
    }
    Slots slots = CreateStairs(voxelCoords, rotationCount);
    return slots += UpdateDownStairs(voxelCoords, rotationCount);
}

// Serves for new flights and for turning old ones: an existing flight is cleared and built again
// with the new turn. The slots it leaves need no mention in the result, as their pieces are
// already destroyed.
Slots StairPlacementSystem::CreateStairs(Int3 voxelCoords, int rotationCount) {
    const auto [allowed, alreadyExists] = CheckIfAllowed(voxelCoords);
    if (!allowed && !alreadyExists) return {};
    ClearStairsData(voxelCoords);
    // The voxel is entered before its slots are filled. OnGrid3By3SlotDataChanged would otherwise
    // take the first Stairs slot for one from a save and adopt the voxel.
    EnterVoxel(voxelCoords, rotationCount);
    const Slots flight = FlightSlots(voxelCoords, rotationCount);
    for (Int3 slot : flight) FillSlot(slot, Stairs);
    return flight;
}

// Goes down until a voxel has no flight. Below a top flight of turn 3 come 4 % 4 = 0, then 1, then
// 2.
Slots StairPlacementSystem::UpdateDownStairs(Int3 voxelCoords, int rotationCount) {
    Slots slots;
    for (Int3 voxel = voxelCoords + Dir::Down; IsStairVoxel(voxel); voxel += Dir::Down)
        slots += CreateStairs(voxel, ++rotationCount % 4);
    return slots;
}

// The voxel must hold a flight, since RotationOf looks its entry up without a test. In a column
// with turns 0, 1 and 2 from the top, removing the middle one rebuilds the lowest with turn 0, so
// the shortened spiral ends facing as before.
Slots StairPlacementSystem::RemoveStairs(Int3 voxelCoords) {
    Int3 top = voxelCoords;
    while (IsStairVoxel(top + Dir::Up)) top += Dir::Up;
    // Read before anything is cleared: the turn is stored on the click blocker, which loses its
    // entry below.
    const int rotationCount = RotationOf(top);
    // Emptied before the lower flight is rebuilt, because HasRoomAround wants the centre floor
    // slot above that flight to be empty.
    Slots slots = ClearStairsData(voxelCoords);
    slots += AddStairs(voxelCoords + Dir::Down, rotationCount);
    return slots += ClearUp(voxelCoords);
}

// Does no harm on a voxel without stairs: pieces of this tool are destroyed in all 27 slots, but
// data is removed from, and reported for, just the slots that hold Stairs.
Slots StairPlacementSystem::ClearStairsData(Int3 voxelCoords) {
    if (const Ref<Object>* clickBlocker = stairsVoxelDict.Find(voxelCoords)) {
        // The pointer leads into the dictionary, so the blocker is put away before its entry is
        // removed.
        RemoveClickBlocker(**clickBlocker);
        stairsVoxelDict.Remove(voxelCoords);
    }
    Slots emptied;
    for (Int3 slot : UpdateStairsAtVoxel(voxelCoords)) {
        DestroyPiece(slot);
        if (!HoldsStairs(slot)) continue;
        Grid3By3::RemoveData(slot);
        emptied.push_back(slot);
    }
    return emptied;
}

Slots StairPlacementSystem::ClearUp(Int3 voxelCoords) {
    Slots slots;
    for (Int3 voxel = voxelCoords + Dir::Up; IsStairVoxel(voxel); voxel += Dir::Up) slots += ClearStairsData(voxel);
    return slots;
}

// Unlike ClearUp, this passes through empty voxels and goes on to flights further down. It stops
// at the first tile or below height 0.
Slots StairPlacementSystem::ClearDown(Int3 voxelCoords) {
    Slots slots;
    for (Int3 voxel = voxelCoords + Dir::Down; voxel.y >= 0; voxel += Dir::Down) {
        if (TilePlacementSystem::TileExists(voxel) && !IsStairVoxel(voxel)) break;
        slots += ClearStairsData(voxel);
    }
    return slots;
}

// Changes nothing, whatever its name says: it lists the 27 slots of the voxel.
Slots StairPlacementSystem::UpdateStairsAtVoxel(Int3 voxelCoords) {
    Slots slots;
    for (int corner = 0; corner < 27; ++corner)
        slots.push_back(Grid3By3::GetSlotCoordinatesByCorner(voxelCoords, corner));
    return slots;
}

void StairPlacementSystem::StairsUpdate(const Slots& slots) {
    for (Int3 slot : slots) Grid3By3::AddGraphicsUpdateInfoToDictionary(slot);
}

void StairPlacementSystem::TilePlacementSystem_OnTilePlaced(Int3 voxelCoords, TileType) {
    StairsUpdate(ClearStairsData(voxelCoords));
    const bool isStone = Grid3By3::Holds(CenterFloorSlot(voxelCoords), AnyStone);
    // Stone with no flight directly below leaves flights deeper in the shaft alone. Other tiles
    // clear the shaft down to the next tile.
    if (!isStone || IsStairVoxel(voxelCoords + Dir::Down)) StairsUpdate(ClearDown(voxelCoords));
    StairsUpdate(UpdateStairsAtVoxel(voxelCoords + Dir::Up));
}

// Flights stacked directly on the lost tile go first. Then go those beside it and those beside the
// foot of the shaft that it leaves; removing a flight at the foot takes the ones stacked on it
// too.
void StairPlacementSystem::TilePlacementSystem_OnTileRemoved(Int3 voxelCoords, TileType) {
    StairsUpdate(ClearUp(voxelCoords));
    RemoveStairsBeside(voxelCoords);
    RemoveStairsBeside(FootOfShaft(voxelCoords));
}

void StairPlacementSystem::RemoveStairsBeside(Int3 voxel) {
    for (Int3 side : sides)
        if (IsStairVoxel(voxel + side)) StairsUpdate(RemoveStairs(voxel + side));
}

// Clears without RemoveStairs, so a flight below keeps the turn it had.
void StairPlacementSystem::OnLargeGridDataChanged(Int3 coords, BlockType, BlockType newData) {
    if (!Accepts(largePropData, newData)) return;
    StairsUpdate(ClearStairsData(coords));
    StairsUpdate(ClearUp(coords));
}

// Other changes redraw stairs on the four sides; a change of stairs also redraws those on the
// diagonals.
void StairPlacementSystem::OnGrid3By3SlotDataChanged(Int3 slotCoords, SlotData oldData, SlotData newData) {
    const Int3 voxel = Grid3By3::VoxelOf(slotCoords);
    const bool stairsChanged = Toggles(Stairs, oldData, newData);
    if (stairsChanged || ShapesStairs(oldData, newData)) StairsUpdate(StairsNear(slotCoords, sides));
    if (stairsChanged) StairsUpdate(StairsNear(slotCoords, LevelEditorComponent::DiagonalNeighbours));
    if (Accepts(AnyRoad, newData) && IsStairVoxel(voxel)) StairsUpdate(RemoveStairs(voxel));
    if (stairsChanged && HoldsStairs(slotCoords) && !IsStairVoxel(voxel)) AdoptLoadedStairs(voxel);
}

/// A save holds only slots. The four turns of the flight have no slot in common, so those tell its turn.
void StairPlacementSystem::AdoptLoadedStairs(Int3 voxel) {
    // The first slot to arrive is enough: its own turn counts 1 and the other three count 0.
    const auto slotsHeld = [&](int turns) { return std::ranges::count_if(FlightSlots(voxel, turns), HoldsStairs); };
    EnterVoxel(voxel, std::ranges::max({0, 1, 2, 3}, {}, slotsHeld));
}

void StairPlacementSystem::ApplyFiltersToConfiguration(Int3 slotCoords) {
    SmallGridPlacementBase::ApplyFiltersToConfiguration(slotCoords);
    // Fences and large props in the entries from index 4 on count as empty when a piece is chosen;
    // the first four entries keep them.
    for (SlotData& entry : std::span(Grid3By3::MarchingCube3By3.slotsArray).subspan(4))
        if (entry == Fence || entry == LargeProp) entry = Empty;
}

// The voxel must have an entry. EnterVoxel stored 90 degrees for each turn, so a yaw of 180 gives
// 2.
int StairPlacementSystem::RotationOf(Int3 stairVoxel) const {
    const Object& clickBlocker = **stairsVoxelDict.Find(stairVoxel);
    return LevelEditorComponent::GetNormalizedRotation(static_cast<int>(clickBlocker.YawAngle())) / 90;
}

// Overwrites an entry without returning its blocker to the queue, so the voxel must have none:
// CreateStairs clears it first, and adoption is for voxels without an entry.
void StairPlacementSystem::EnterVoxel(Int3 voxel, int rotationCount) {
    stairsVoxelDict[voxel] = CreateClickBlocker()
                                 .SetLocalPosition(LevelEditorComponent::VoxelPosition(voxel))
                                 .SetLocalRotation(Yaw(90.f * rotationCount));
}

// A blocker from the queue still has its old position and yaw; EnterVoxel sets both.
Object& StairPlacementSystem::CreateClickBlocker() {
    if (clickBlockersQueue.empty()) return clickBlockerObj.Instantiate(&Owner());
    Object& clickBlocker = *clickBlockersQueue.front();
    clickBlockersQueue.pop_front();
    clickBlocker.SetActive(true);
    return clickBlocker;
}

// The blocker is kept inactive for reuse, not destroyed. Removing its dictionary entry is left to
// the caller.
void StairPlacementSystem::RemoveClickBlocker(Object& clickBlocker) {
    clickBlocker.SetActive(false);
    clickBlockersQueue.push_back(clickBlocker);
}

}  // namespace hamletry
