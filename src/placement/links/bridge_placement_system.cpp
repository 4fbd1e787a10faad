/*
 * Clicking a tile shows a marker on each of its sides, and a click on a marker builds or removes
 * that way. Bridge slots live in Grid3By3, while bridgeTracesDict counts the bridges laid through
 * each, and both must change together. Edits queue the slots whose look may change, then
 * FinishEdit clears the selection and has the systems updated. Tile, decoration and slot events
 * enter by the same queue, so that ends and crossings follow their surroundings.
 */
#include "placement/links/bridge_placement_system.h"

#include <algorithm>

#include "addons/walls/wall_decoration_system.h"
#include "placement/links/face_layer.h"
#include "world/effects/tile_effects.h"
#include "world/grids/ground_plan.h"
#include "world/grids/tile_slots.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

using enum SlotData;

const auto& sides = LevelEditorComponent::Neighbours;

Int3 MarkerDirection(int index) { return LevelEditorComponent::directionFromYAngle.at(90 * index); }

bool IsBridge(Int3 slot) { return Grid3By3::Holds(slot, Bridge); }
// The deck lies on the top level of its voxel, so the slot above belongs to the voxel above: a
// wall or its decoration there stops the bridge at its foot.
bool EndsBridge(Int3 slot) {
    return Grid3By3::Holds(slot, AnyBuildingOrStone) || Grid3By3::Holds(slot + Dir::Up, AnyBuildingOrStone) ||
           Grid3By3::Holds(slot + Dir::Up, AnyDecoration);
}

/// Trees would stand up through the deck and its railing, and a pond or a river turns back into trees when it is cut.
bool IsWooded(Int3 slot) {
    const auto isWood = [](Int3 floor) { return Grid3By3::Holds(floor, LargeProp); };
    return std::ranges::any_of(FloorSlots(Grid3By3::VoxelOf(slot)), isWood);
}

/// The cross of slots on the top level of a voxel, with the first slot beyond each arm.
std::vector<Int3> EdgeSlots(Int3 voxel) {
    const Int3 top = TopCenterSlot(voxel);
    std::vector<Int3> slots{top};
    for (Int3 side : sides) slots.insert(slots.end(), {top + side, top + 2 * side});
    return slots;
}

// With the tile's centre at 0 its own slots reach 1, so the pair at 1 and 2 straddles the edge:
// one slot above each tile, on the lowest level over them.
std::array<Int3, 2> MiniBridgeSlots(Int3 voxel, Int3 direction) {
    const Int3 farSlot = FaceFootSlot(voxel + Dir::Up, direction);
    return {farSlot - direction, farSlot};
}

/// A mini bridge takes its slots from whatever holds them, but a wood, a pond or a flight cannot spare one.
bool HasRoomForMiniBridge(Int3 voxel, Int3 direction) {
    return std::ranges::none_of(MiniBridgeSlots(voxel, direction), [](Int3 slot) {
        return Grid3By3::Holds(slot, LargeProp) || Grid3By3::Holds(slot, Stairs);
    });
}

void RemoveMiniBridgeAt(Int3 slot) {
    if (Grid3By3::Holds(slot, Mini_Bridge)) Grid3By3::RemoveData(slot);
}

// Nothing records which way a mini bridge runs, so its other half is sought on all four sides.
void RemoveMiniBridgesAround(Int3 slot) {
    RemoveMiniBridgeAt(slot);
    for (Int3 side : sides) RemoveMiniBridgeAt(slot + side);
}

void RedrawBridgesBeside(Int3 slot) {
    for (Int3 side : sides)
        if (IsBridge(slot + side)) Grid3By3::AddGraphicsUpdateInfoToDictionary(slot + side);
}

bool IsOpenVoxel(Int3 voxel) {
    return LevelEditorComponent::InBounds(voxel) && !TilePlacementSystem::TileExists(voxel);
}

}  // namespace

BridgePlacementSystem::BridgePlacementSystem()
    : SmallGridPlacementBase({VoxelOperation::Bridge, Faces::Any, Trigger::Click}) {
    thisData = Bridge;
}

void BridgePlacementSystem::OnEnable() {
    using Self = BridgePlacementSystem;
    Engage(*this, false);
    Listen(WallDecorationSystem::OnDecorationAddedEvent, &Self::OnDecorationAddedOrUpdated);
    Listen(WallDecorationSystem::OnDecorationUpdatedEvent, &Self::OnDecorationAddedOrUpdated);
    for (int i = 0; i < 4; ++i) {
        ListenToMarker(*bridgeClickablePoints[i], MarkerDirection(i), &Self::TryCreatingBridge,
                       &Self::TryRemovingBridge);
        ListenToMarker(*miniBridgeClickablePoints[i], MarkerDirection(i), &Self::OnLeftClickMiniBridgePoint,
                       &Self::OnRightClickMiniBridgePoint);
    }
}

void BridgePlacementSystem::ListenToMarker(ClickableObject& marker, Int3 direction, MarkerAction onLeftClick,
                                           MarkerAction onRightClick) {
    const auto acting = [&](MarkerAction action) {
        // The handler outlives this call and so copies the action and direction, but it reads the
        // selection at the time of the click. The action gets the coordinates by value, because
        // FinishEdit resets highlightedCoords while it runs.
        return [this, action, direction](ClickableObject&) {
            if (IsSelected() && highlightedCoords != NoCell) (this->*action)(highlightedCoords, direction);
        };
    };
    Listen(marker.OnLeftClickedEvent, acting(onLeftClick));
    Listen(marker.OnRightClickedEvent, acting(onRightClick));
}

Int3 BridgePlacementSystem::GetStartPoint(Int3 voxelCoords, Int3 direction) {
    return FaceFootSlot(voxelCoords, direction) + 2 * Dir::Up;
}

auto BridgePlacementSystem::CheckIfBridgeAllowed(Int3 coords, Int3 direction) const -> BridgeVerdict {
    BridgeVerdict verdict;
    Int3 slot = GetStartPoint(coords, direction);
    verdict.alreadyExists = BridgeAlreadyExistsInSameDir(slot);
    if (verdict.alreadyExists) return verdict;
    // With maxBridgeLength 3, the slots 0 to 8 are looked at. A gap of two voxels ends at slot 6
    // and gives length 6; a gap of three would end at slot 9, which is not reached, so it is
    // refused.
    for (; Grid3By3::InBounds(slot) && verdict.length < 3 * maxBridgeLength; slot += direction, ++verdict.length) {
        // An end at the very first slot leaves length 0 and no bridge. The end slot itself is not
        // counted, so CreateBridge does not fill it.
        verdict.allowed = EndsBridge(slot) && verdict.length > 0;
        if (EndsBridge(slot) || !SlotIsCompatible(slot) || IsWooded(slot)) break;
    }
    return verdict;
}

// The tile at coords is taken for granted, since only an existing tile can be selected. A standing
// mini bridge does not fail the check, which keeps its marker on offer for removal.
bool BridgePlacementSystem::CheckIfMiniBridgeAllowed(Int3 coords, Int3 direction) {
    using Tiles = TilePlacementSystem;
    const Int3 neighbour = coords + direction;
    if (!Tiles::TileExists(neighbour) || Tiles::TileExists(coords + Dir::Up) || Tiles::TileExists(neighbour + Dir::Up))
        return false;
    if (!HasRoomForMiniBridge(coords, direction)) return false;
    // Neighbours of one type are refused, except for the two RandomBuilding styles, which may be
    // joined to their own kind.
    const TileType type = Tiles::GetTileType(coords);
    return type != Tiles::GetTileType(neighbour) || type == TileType::RandomBuilding_Style1 ||
           type == TileType::RandomBuilding_Style2;
}

bool BridgePlacementSystem::BridgeClickableIsUnderMouse() const {
    // A marker that was switched off does not count, whatever its mouse flag still says.
    const auto underMouse = [](const auto& marker) { return marker->Owner().IsActive() && marker->mouseOnThisObject; };
    return std::ranges::any_of(bridgeClickablePoints, underMouse) ||
           std::ranges::any_of(miniBridgeClickablePoints, underMouse);
}

/// A click on a marker is no click on the tile behind it.
bool BridgePlacementSystem::IsSelectable(const std::optional<FaceData>& face) const {
    return face && TilePlacementSystem::TileExists(face->voxelCoordinate) && !BridgeClickableIsUnderMouse();
}

void BridgePlacementSystem::OnLeftMouseButton() {
    if (const auto face = FaceForPlacing(); IsSelectable(face)) Highlight(*face);
}

void BridgePlacementSystem::OnRightMouseButton() {
    const auto face = FaceForRemoving();
    if (!IsSelectable(face) || !face->IsSide()) return;
    // EraseAll takes the bridge at once; in other modes the click only selects, and a right click
    // on a marker removes.
    if (LevelEditorComponent::CurrentPlaceMode == PlaceMode::EraseAll)
        TryRemovingBridge(face->voxelCoordinate, face->Direction());
    else
        Highlight(*face);
}

void BridgePlacementSystem::Highlight(const FaceData& face) {
    // The markers are worked out once for each selection; staying on the same tile costs nothing
    // until UnHighlight resets the coordinates.
    if (std::exchange(highlightedCoords, face.voxelCoordinate) == face.voxelCoordinate) return;
    for (int i = 0; i < 4; ++i) ShowMarkers(i);
}

void BridgePlacementSystem::ShowMarkers(int index) {
    const Int3 direction = MarkerDirection(index);
    const Verdict verdict = CheckIfBridgeAllowed(highlightedCoords, direction);
    const Vec3 position = LevelEditorComponent::VoxelPosition(highlightedCoords) + highlightsPositionOffset;
    ShowHighlighter(*highlighters.at(index), position, verdict).SetLocalRotation(Yaw(90.f * index));

    // When the next slot already holds a building, the bridge check stops at length 0, and this is
    // where the mini bridge gets its turn.
    const bool offersMini = !verdict.allowed && CheckIfMiniBridgeAllowed(highlightedCoords, direction);
    miniBridgeClickablePoints[index]->Owner().SetActive(offersMini);
    if (!offersMini) return;
    miniBridgeHighlighters[index]->Owner().SetActive(true);
    miniBridgeHighlighters[index]->Highlight(allowedColor);
}

void BridgePlacementSystem::UnHighlight() {
    SmallGridPlacementBase::UnHighlight();
    for (const auto& highlighter : miniBridgeHighlighters) highlighter->Owner().SetActive(false);
    // Without a selection the marker handlers do nothing, and the same tile can be selected anew
    // with fresh verdicts.
    highlightedCoords = NoCell;
}

void BridgePlacementSystem::FinishEdit() {
    UnHighlight();
    Grid3By3::UpdateAllSystems();
}

void BridgePlacementSystem::TryCreatingBridge(Int3 coords, Int3 direction) {
    const BridgeVerdict verdict = CheckIfBridgeAllowed(coords, direction);
    // The marker can be clicked whatever its verdict, so it is checked again here. Refusing a
    // bridge that already stands also keeps its slots from being counted twice.
    if (!verdict.allowed) return;
    CreateBridge(coords, direction, verdict.length);
    FinishEdit();
    tileEffects->PlaySoundOnTilePlace();
}

void BridgePlacementSystem::TryRemovingBridge(Int3 voxelCoords, Int3 direction) {
    // The sound is decided first, while the drawn pieces still tell whether a bridge stood here.
    if (BridgeAlreadyExistsInSameDir(GetStartPoint(voxelCoords, direction))) tileEffects->PlaySoundOnTileRemove();
    RemoveBridge(voxelCoords, direction);
    FinishEdit();
}

void BridgePlacementSystem::CreateBridge(Int3 voxelCoords, Int3 direction, int length) {
    for (int i = 0; i < length; ++i) {
        const Int3 slot = GetStartPoint(voxelCoords, direction) + i * direction;
        ++bridgeTracesDict[slot];
        FillSlot(slot, Bridge);
        // A crossing keeps its kind, but not its look.
        Grid3By3::AddGraphicsUpdateInfoToDictionary(slot);
    }
}

void BridgePlacementSystem::RemoveBridge(Int3 voxelCoords, Int3 direction) {
    RemoveBridgeTraces(voxelCoords, direction);
    // By now the data of most slots may be gone, so this walk follows the drawn pieces instead. It
    // also queues a crossing that stays, which needs a new look.
    for (Int3 slot = GetStartPoint(voxelCoords, direction); placedGraphicsDict.Contains(slot); slot += direction)
        Grid3By3::AddGraphicsUpdateInfoToDictionary(slot);
}

void BridgePlacementSystem::RemoveBridgeTraces(Int3 voxelCoords, Int3 direction) {
    for (Int3 slot = GetStartPoint(voxelCoords, direction); IsBridge(slot); slot += direction) {
        // Where two bridges cross the count is 2: removing the first leaves 1 and the slot stands,
        // removing the second leaves 0 and clears it. A slot without a count goes to -1 and is
        // cleared as well.
        if (--bridgeTracesDict[slot] > 0) continue;
        bridgeTracesDict.erase(slot);
        Grid3By3::RemoveData(slot);
    }
}

void BridgePlacementSystem::RemoveBridgesFrom(Int3 voxelCoords) {
    // This also takes bridges that were built from the other side: between level tiles, the last
    // slot of a bridge is the far tile's start point in the opposite direction.
    for (Int3 side : sides) RemoveBridge(voxelCoords, side);
}

void BridgePlacementSystem::OnLeftClickMiniBridgePoint(Int3 voxelCoords, Int3 direction) {
    for (Int3 slot : MiniBridgeSlots(voxelCoords, direction)) {
        Grid3By3::AddData(slot, Mini_Bridge);
        Grid3By3::AddGraphicsUpdateInfoToDictionary(slot);
    }
    FinishEdit();
}

void BridgePlacementSystem::OnRightClickMiniBridgePoint(Int3 voxelCoords, Int3 direction) {
    for (Int3 slot : MiniBridgeSlots(voxelCoords, direction)) RemoveMiniBridgeAt(slot);
    FinishEdit();
}

void BridgePlacementSystem::TilePlacementSystem_OnTilePlaced(Int3 voxelCoords, TileType) {
    UpdateBridgeEdges(voxelCoords);
    const Int3 below = voxelCoords + Dir::Down;
    if (IsOpenVoxel(below)) {
        // A bridge running under the new tile is cut. The walks outward take the parts beyond the
        // voxel and respect the counts of crossings there; the loop then clears what is left on
        // the cross of slots inside and just beyond it.
        RemoveBridgesFrom(below);
        for (Int3 slot : EdgeSlots(below))
            if (IsBridge(slot)) Grid3By3::RemoveData(slot);
    }
    UpdateBridgeEdges(below);
}

void BridgePlacementSystem::TilePlacementSystem_OnTileRemoved(Int3 voxelCoords, TileType) {
    RemoveBridgesFrom(voxelCoords);
    const Int3 below = voxelCoords + Dir::Down;
    UpdateBridgeEdges(below);
    // A bridge that ended at the foot of the removed wall runs one level lower and has lost its
    // end. If a tile stands below, that tile still holds the bridge.
    if (IsOpenVoxel(below)) RemoveBridgesFrom(below);
}

/// An end under a wall looks at the wall's slots.
void BridgePlacementSystem::OnDecorationAddedOrUpdated(Int3 voxelCoords, DecorationWallGroup&) {
    UpdateBridgeEdges(voxelCoords + Dir::Down);
}

void BridgePlacementSystem::UpdateBridgeEdges(Int3 coords) {
    for (Int3 slot : EdgeSlots(coords)) Grid3By3::AddGraphicsUpdateInfoToDictionary(slot);
}

void BridgePlacementSystem::OnGrid3By3SlotDataChanged(Int3 slotCoords, SlotData oldData, SlotData newData) {
    const auto involves = [&](SlotData kind) { return Accepts(kind, oldData) || Accepts(kind, newData); };
    // A count that outlived its slot would keep the next bridge there from being removed.
    if (newData != Bridge) bridgeTracesDict.erase(slotCoords);
    // A mini bridge rests on the tile slot beneath it and goes when that slot does.
    if (IsTileKind(oldData) && !IsTileKind(newData) && Grid3By3::Holds(slotCoords + Dir::Up, Mini_Bridge))
        RemoveMiniBridgesAround(slotCoords + Dir::Up);
    if (oldData == Mini_Bridge && newData != Mini_Bridge) RemoveMiniBridgesAround(slotCoords);
    if (oldData == Bridge) RedrawBridgesBeside(slotCoords);
    if (involves(AnyLadder)) LadderAddedOrRemovedNearBridge(slotCoords);
    if (involves(Balcony)) OnBalconyAddedOrRemoved(slotCoords);
}

void BridgePlacementSystem::LadderAddedOrRemovedNearBridge(Int3 slotCoords) {
    // A ladder can meet a deck one level above or below its own slot, so all three levels are
    // looked at.
    for (Int3 slot : ColumnAround(slotCoords)) RedrawBridgesBeside(slot);
}

// Balconies sit on the lowest level of a voxel, which is one slot above the deck of a bridge in
// the voxel below.
void BridgePlacementSystem::OnBalconyAddedOrRemoved(Int3 slotCoords) { RedrawBridgesBeside(slotCoords + Dir::Down); }

void BridgePlacementSystem::UpdateGraphics(Int3 slotCoords) {
    const bool mini = Grid3By3::Holds(slotCoords, Mini_Bridge);
    Object* piece = RedrawAnimated(slotCoords, mini ? Mini_Bridge : Bridge, lookupTable, *graphicsEffects);
    // The position is worked out from the slot each time, so the offset does not add up over
    // redraws.
    if (piece && mini)
        piece->SetLocalPosition(Grid3By3::GetPositionFromSlotCoordinates(slotCoords) + miniBridgePositionOffset);
}

}  // namespace hamletry
