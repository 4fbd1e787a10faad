/*
 * Keeps one preview prop, moves it to the slot that is aimed at, and turns it into a placed prop
 * when it fits. An Aim is worked out from the face under the cursor, TryPreviewAt moves the
 * preview there and tests it, and Settle records it in two maps: from slot to prop, and from prop
 * to its slots. Removal by right click and removal after a grid change both end in RemoveProp,
 * which undoes those records. After a player's placement a fresh preview is made from the same
 * template.
 */
#include "placement/props/small_prop_placement_system.h"

#include "world/effects/graphical_object_effects.h"
#include "world/effects/tile_effects.h"
#include "world/grids/slot_changes.h"
#include "world/grids/tile_slots.h"
#include "world/input/device_manager.h"

namespace hamletry {
namespace {

using enum SlotData;

bool IsPC() { return DeviceManager::Instance->IsPC(); }
bool HangsOnWall(const SmallPropGraphicalPiece& prop) {
    return prop.propType == SmallPropGraphicalPiece::PropType::Wall_Prop;
}

}  // namespace

// Gives the slot under the prop, not the prop's own. Aimed at a wall, that is the slot below the
// aimed one, so the prop takes the aimed slot. On a floor with a tile beneath it is the same,
// unless the aimed slot holds a road: with a road at height 3 the result is 3 and the prop goes to
// 4, while without the road it is 2 and the prop goes to 3.
Int3 SmallPropPlacementSystem::Aim::GetFinalizedSlot() const {
    const Int3 above = slot + Dir::Up, below = slot + Dir::Down;
    if (!Grid3By3::InBounds(slot) || !Grid3By3::InBounds(above)) return NoCell;
    // Another prop in the slot above does not rule the spot out here; CheckIfAllowed decides that
    // through the replaceable kinds.
    if (!Grid3By3::Holds(above, Empty) && !Grid3By3::Holds(above, SmallProps)) return NoCell;
    if (facingDirection.y == 0) return below;
    const bool onTile = IsTileKind(Grid3By3::GetData(below));
    return onTile && !Grid3By3::Holds(slot, AnyRoad) ? below : slot;
}

Vec3 SmallPropPlacementSystem::Aim::Position() const {
    return Grid3By3::GetPositionFromSlotCoordinates(GetFinalizedSlot() + Dir::Up);
}

SmallPropPlacementSystem::SmallPropPlacementSystem()
    : PlacementTool({VoxelOperation::SmallProps, Faces::Any, Trigger::Click}) {
    allowedColor = {0, 0, 1, 1};
    notAllowedColor = {1, 0, 0, 1};
}

void SmallPropPlacementSystem::OnCreate() {
    if (!Instance) Instance = this;
    graphicsParent = Owner().AddChild("Graphics Parent");
}

void SmallPropPlacementSystem::OnEnable() { Engage(*this, IsPC()); }

void SmallPropPlacementSystem::OnVoxelOperationChanged(VoxelOperation operation) {
    PlacementTool::OnVoxelOperationChanged(operation);
    if (operation != VoxelOperation::SmallProps) DestroyPreview();
}

void SmallPropPlacementSystem::SelectProp(Template smallProp) {
    if (!IsSelected() || !smallProp) return;
    CreatePreview(smallProp);
    // A new preview starts unturned, so the player's turns are repeated: a rotationCount of 3
    // gives 270 degrees.
    for (int turn = 0; turn < rotationCount; ++turn) selectedSmallProp->Rotate();
}

void SmallPropPlacementSystem::SetSelectedPropFromList(int index) {
    if (index < 0 || index >= std::ssize(placeablePropsList) || !placeablePropsList[index]) return;
    CreatePreview(placeablePropsList[index]);
    // Forgets the last tap, so that the rotate and place buttons do not act on a spot chosen for
    // an earlier preview.
    lastClick.reset();
}

void SmallPropPlacementSystem::DeselectProp() {
    if (IsSelected()) DestroyPreview();
}

void SmallPropPlacementSystem::CreatePreview(const Template& smallProp) {
    DestroyPreview();
    // Kept so that the next preview can be made from it, and to look up the prop's index in the
    // list when it is placed.
    previousSelectedProp = smallProp;
    Object& copy = smallProp.Instantiate(&*graphicsParent);
    selectedSmallProp = copy.Get<SmallPropGraphicalPiece>();
    // The preview shows its ghost instead of its graphics; Settle reverses this.
    selectedSmallProp->graphicsParent->SetActive(false);
    selectedSmallProp->highlightObject->Owner().SetActive(true);
    // Until it is aimed somewhere, it would show in the corner of the tank.
    copy.SetActive(false);
}

void SmallPropPlacementSystem::DestroyPreview() {
    if (selectedSmallProp) std::exchange(selectedSmallProp, nullptr)->Owner().Destroy();
}

void SmallPropPlacementSystem::RotateSmallProp() {
    if (!selectedSmallProp) return;
    rotationCount = (rotationCount + 1) % 4;
    selectedSmallProp->Rotate();
    // On a touch device the ghost stays where the tap put it, so its fit and colour are worked out
    // again there after the turn.
    if (!IsPC() && lastClick) Highlight(*lastClick);
}

// Needs a preview, and leaves it moved even when the answer is false, because CheckIfAllowed reads
// the slots from the prop's own position. Callers must then put it where it should show.
bool SmallPropPlacementSystem::TryPreviewAt(Aim aim) {
    SmallPropGraphicalPiece& preview = *selectedSmallProp;
    preview.Owner().SetLocalPosition(aim.Position());
    // Turns by quarters until the wall's angle is met: from 270 to 90 takes two turns, through 0.
    // The angles in the table must be 0, 90, 180 or 270, or the loop would not end. rotationCount
    // is left alone, so the wall's turn does not carry over to the next preview.
    if (HangsOnWall(preview) && aim.facingDirection.y == 0)
        while (preview.GetCurrentRotation() != LevelEditorComponent::yAngleFromDirection.at(aim.facingDirection))
            preview.Rotate();
    return preview.CheckIfAllowed(replaceableSlotsList);
}

// After a placement the ghost stays hidden while the cursor is on the same slot. Once another slot
// is aimed at, the mark is dropped, and coming back shows the ghost again.
void SmallPropPlacementSystem::Highlight(const FaceData& face) {
    const Aim aim(face);
    if (aim.slot != lastClickedSlot) {
        lastClickedSlot = NoCell;
        Highlight(aim);
    } else if (selectedSmallProp) {
        selectedSmallProp->highlightObject->Owner().SetActive(false);
    }
}

void SmallPropPlacementSystem::Highlight(Aim aim) {
    if (!selectedSmallProp) return;
    const bool fits = TryPreviewAt(aim);
    // Where no prop could stand, the ghost is shown in the aimed slot itself. Elsewhere it gets
    // its vertical offset, which the fit test must not see, so the position is set again after the
    // test.
    const Vec3 position = aim.GetFinalizedSlot() == NoCell
                              ? Grid3By3::GetPositionFromSlotCoordinates(aim.slot)
                              : aim.Position() + VerticalOffset(aim.slot, aim.slot + Dir::Down) * Axis::Up;
    selectedSmallProp->Owner().SetLocalPosition(position).SetActive(true);
    selectedSmallProp->highlightObject->Owner().SetActive(true);
    selectedSmallProp->highlightObject->Highlight(ColorFor({.allowed = fits}));
    // A wall prop takes its turn from the wall, so aiming one on a PC does not ask for the panel.
    if (IsPC() && !HangsOnWall(*selectedSmallProp)) OnPropPlacementInitiateOnTouchDevice_Event.Raise();
}

// Hides the preview without destroying it, so the next Highlight can show it again. Only on a PC
// is the panel dismissed here, as on a touch device its button is still needed to place the prop.
void SmallPropPlacementSystem::UnHighlight() {
    if (selectedSmallProp) selectedSmallProp->Owner().SetActive(false);
    if (IsPC()) OnPropPlaced_Event.Raise();
}

void SmallPropPlacementSystem::OnLeftMouseButton() {
    const auto face = FaceForPlacing();
    if (!face || !selectedSmallProp) return;
    const Aim aim = lastClick.emplace(*face);
    if (!IsPC()) {
        Highlight(aim);
        OnPropPlacementInitiateOnTouchDevice_Event.Raise();
    } else if (TryPlacing(aim)) {
        // Set only after a successful placement; a refused click leaves the ghost showing.
        lastClickedSlot = aim.slot;
    }
}

void SmallPropPlacementSystem::PlaceSmallProp() {
    // The fit is tested again, since the grid may have changed between the tap and the button.
    if (selectedSmallProp && lastClick && TryPlacing(*lastClick)) OnPropPlaced_Event.Raise();
}

bool SmallPropPlacementSystem::TryPlacing(Aim aim) {
    // The test moves the preview to the bare slot position, so a refused ghost is put back where
    // it was shown, offset included.
    const Vec3 shownAt = selectedSmallProp->Owner().LocalPosition();
    if (!TryPreviewAt(aim)) {
        selectedSmallProp->Owner().SetLocalPosition(shownAt);
        return false;
    }
    PlaceSelectedProp(aim.Position());
    tileEffects->PlaySoundOnTilePlace();
    return true;
}

void SmallPropPlacementSystem::PlaceSelectedProp(Vec3 position) {
    // Read before Settle, which gives up the preview and moves the prop by its offset; with a lift
    // of -0.9 the position could fall into other slots.
    const std::vector<Int3> slots = selectedSmallProp->GetOccupiedSlotsCoords();
    const float lift = VerticalOffsetAt(position);
    const SmallPropGraphicalPiece& prop = Settle(position + lift * Axis::Up, slots);
    const auto listed = std::ranges::find(placeablePropsList, previousSelectedProp);
    const int index = listed == placeablePropsList.end() ? 0 : static_cast<int>(listed - placeablePropsList.begin());
    OnPropPlaced_EventWithData.Raise(position, lift, prop.GetCurrentRotation(), index, slots);
    // Gives the player another preview of the same prop, if the tool is still selected.
    SelectProp(previousSelectedProp);
    Grid3By3::UpdateAllSystems();
}

// Trusts the caller's slots and lift: the footprint is not consulted and the fit is not tested. No
// new preview follows.
void SmallPropPlacementSystem::PlaceSelectedProp(Vec3 position, const std::vector<Int3>& slotsToOccupy, float lift) {
    if (!selectedSmallProp) return;
    Settle(position + lift * Axis::Up, slotsToOccupy);
    OnPropPlaced_Event.Raise();
    Grid3By3::UpdateAllSystems();
}

// The preview reference is emptied first, so from here on the prop no longer counts as the
// preview. Both maps and the grid must then agree, as RemoveProp relies on the recorded slots to
// clear up.
SmallPropGraphicalPiece& SmallPropPlacementSystem::Settle(Vec3 position, const std::vector<Int3>& slots) {
    SmallPropGraphicalPiece& prop = *std::exchange(selectedSmallProp, nullptr);
    placedPropAlongWithOccupiedSlotsDict[&prop] = slots;
    for (const Int3 slot : slots) {
        Grid3By3::AddData(slot, SmallProps);
        // Slots outside the grid stay in the prop's list but cannot be looked up. A slot that
        // already has a prop in this map keeps it.
        if (Grid3By3::InBounds(slot)) placedPropsDict.try_emplace(slot, prop);
    }
    prop.highlightObject->Owner().Destroy();
    prop.Owner().SetLocalPosition(position).SetActive(true);
    prop.graphicsParent->SetActive(true);
    graphicsEffects->PlaceAnimated(prop.Owner());
    // The prop has just begun to listen for right clicks, and must hear each one before this system does.
    Disengage();
    if (IsLive()) OnEnable();
    return prop;
}

// A road wins over a building. With the defaults a prop on a road is moved by -0.9, one on a
// building by 0.3, and one on anything else stays put.
float SmallPropPlacementSystem::VerticalOffset(Int3 roadSlot, Int3 buildingSlot) const {
    if (Grid3By3::Holds(roadSlot, AnyRoad)) return plazaYOffset;
    return IsBuildingKind(Grid3By3::GetData(buildingSlot)) ? buildingYOffset : 0;
}

float SmallPropPlacementSystem::VerticalOffsetAt(Vec3 position) const {
    // The slot below a placed prop is the road or the tile it stands on, so one slot serves for
    // both questions.
    const Int3 below = Grid3By3::GetSlotCoordinatesFromPosition(position) + Dir::Down;
    return VerticalOffset(below, below);
}

SmallPropGraphicalPiece* SmallPropPlacementSystem::PropAt(Int3 slot) const {
    const auto found = placedPropsDict.find(slot);
    return found == placedPropsDict.end() ? nullptr : found->second.Get();
}

SmallPropGraphicalPiece* SmallPropPlacementSystem::PropToRemove(SmallPropGraphicalPiece* underPointer) const {
    if (!MayRemove()) return nullptr;
    if (const auto face = AcceptedFace())
        if (auto* atCursor = PropAt(Aim(*face).GetFinalizedSlot() + Dir::Up)) return atCursor;
    // A preview or a prop that is already going has no entry among the placed ones, so it is not
    // taken.
    return IsPlaced(underPointer) ? underPointer : nullptr;
}

void SmallPropPlacementSystem::OnRightMouseButton() {
    // The named prop is cleared whatever happens, so that it cannot be taken by a later click
    // elsewhere.
    SmallPropGraphicalPiece* prop = PropToRemove(std::exchange(propToRemove, nullptr).Get());
    if (!prop) return;
    RemoveProp(*prop);
    tileEffects->PlaySoundOnTileRemove();
}

// The entry is taken out before the slots are cleared. Should a slot change lead back here for the
// same prop, no entry is found and the call ends.
void SmallPropPlacementSystem::RemoveProp(SmallPropGraphicalPiece& prop) {
    const auto entry = placedPropAlongWithOccupiedSlotsDict.extract(&prop);
    if (!entry) return;
    for (const Int3 slot : entry.mapped()) {
        // A slot that something else has since filled keeps its new content; only slots that still
        // hold the prop are emptied.
        if (Grid3By3::Holds(slot, SmallProps)) Grid3By3::RemoveData(slot);
        placedPropsDict.erase(slot);
    }
    OnPropRemoved_EventWithData.Raise(prop.Owner().LocalPosition(), prop.GetCurrentRotation());
    graphicsEffects->RemoveAnimated(prop.Owner());
    Grid3By3::UpdateAllSystems();
}

void SmallPropPlacementSystem::RemovePropAt(Int3 slot) {
    if (auto* prop = PropAt(slot)) RemoveProp(*prop);
}

void SmallPropPlacementSystem::OnGrid3By3SlotDataChanged(Int3 slotCoords, SlotData oldData, SlotData newData) {
    if (placedPropsDict.empty()) return;
    const auto lost = [&](SlotData pattern) { return Takes(pattern, oldData, newData); };
    const bool lostBuilding = IsBuildingKind(oldData) && !IsBuildingKind(newData);
    if (newData != SmallProps) RemovePropAt(slotCoords);
    // Things standing on a slot are one slot higher: when the building at height 4 goes, the prop
    // at 5 goes too. A change from one building kind to another does not count as losing the
    // building.
    if (lost(AnyRoad) || lost(AnyStone) || lostBuilding) RemovePropAt(slotCoords + Dir::Up);
    // Side neighbours are not affected by a change to the same kind, nor by a prop arriving,
    // unless that prop took the place of a building.
    if (oldData == newData || (newData == SmallProps && !lostBuilding)) return;
    for (const Int3 side : LevelEditorComponent::Neighbours) {
        auto* beside = PropAt(slotCoords + side);
        if (beside && HangsOnWall(*beside) && Grid3By3::Holds(slotCoords + side, SmallProps)) RemoveProp(*beside);
    }
}

}  // namespace hamletry
