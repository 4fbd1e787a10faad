/*
 * Holds the rules by which a sub-grid system fills its slots, reacts to changes nearby and keeps
 * its pieces up to date. SlotIsCompatible decides whether a slot may take thisData, and
 * GetInfluencesSlots uses it, through TryRegenerating, to fill slots again around a changed
 * influencer. Drawing reads the grid through the shared sampler and records each piece in
 * placedGraphicsDict, from which TakePiece removes it before a redraw.
 */
#include "world/placement/grid_3by3_slot_base.h"

#include "world/effects/graphical_object_effects.h"

namespace hamletry {
namespace {

// Where the array has no value the slot reads as Ignore, which allowOnSideBounds lets pass.
SlotData ValueAt(Int3 slot) { return Grid3By3::GridDataArray.GetOr(slot, SlotData::Ignore); }

}  // namespace

void Grid3By3SlotBase::OnCreate() { graphicsParent = Owner().AddChild("Graphics Parent"); }

// An empty list sets no condition.
bool Grid3By3SlotBase::IsCompatible(SlotData value, const SlotKinds& list) const {
    return list.empty() || (value == SlotData::Ignore && allowOnSideBounds) || AnyAccepts(list, value);
}

bool Grid3By3SlotBase::IsCompatible(Int3 slot, std::span<const Int3> offsets, const SlotKinds& list) const {
    const int spread = checkNeighborsVertically ? 1 : 0;
    for (const Int3 offset : offsets)
        for (int level = -spread; level <= spread; ++level)
            if (!IsCompatible(ValueAt(slot + offset + level * Dir::Up), list)) return false;
    return true;
}

// On the bottom level allowOnBaseLevel replaces the test of the slot below. The slot's present
// value is tested too, so thisSlotPossibilities decides what may be overwritten.
bool Grid3By3SlotBase::SlotIsCompatible(Int3 slot) const {
    return IsCompatible(ValueAt(slot), thisSlotPossibilities) &&
           IsCompatible(ValueAt(slot + Dir::Up), compatibleUpNeighbours) &&
           ((slot.y == 0 && allowOnBaseLevel) || IsCompatible(ValueAt(slot + Dir::Down), compatibleDownNeighbours)) &&
           IsCompatible(slot, LevelEditorComponent::Neighbours, compatibleSideNeighbours) &&
           IsCompatible(slot, LevelEditorComponent::DiagonalNeighbours, compatibleDiagonalNeighbours);
}

// Up and down go without the vertical spread: one step up and one level down would be the slot
// itself, and it could be cleared.
void Grid3By3SlotBase::ClearLowPriorityNeighbors(Int3 slot) const {
    ClearSlots(slot, lowPriorityUpDownNeighbors, std::array{Dir::Up, Dir::Down}, upDownClearDistance, false);
    ClearSlots(slot, lowPrioritySideNeighbors, LevelEditorComponent::Neighbours, sideClearDistance,
               clearSidesVertically);
    ClearSlots(slot, lowPriorityDiagonalNeighbors, LevelEditorComponent::DiagonalNeighbours, diagonalsClearDistance,
               clearDiagonalsVertically);
}

// Steps start at 1, so a distance of 0 clears nothing. A distance of 2 with the vertical spread
// visits six slots per offset.
void Grid3By3SlotBase::ClearSlots(Int3 slot, const SlotKinds& kinds, std::span<const Int3> offsets, int distance,
                                  bool vertical) {
    const int spread = vertical ? 1 : 0;
    for (const Int3 offset : offsets)
        for (int step = 1; step <= distance; ++step)
            for (int level = -spread; level <= spread; ++level)
                TryClearingSlot(slot + step * offset + level * Dir::Up, kinds);
}

void Grid3By3SlotBase::TryClearingSlot(Int3 slot, const SlotKinds& kinds) {
    if (AnyAccepts(kinds, Grid3By3::GetData(slot))) Grid3By3::RemoveData(slot);
}

// Unlike TryRegenerating, this clears the neighbours first and does not ask SlotIsCompatible.
void Grid3By3SlotBase::FillSlot(Int3 slot, SlotData kind) const {
    ClearLowPriorityNeighbors(slot);
    Grid3By3::AddData(slot, kind);
}

// The result is empty unless an influencer was removed or added and the matching flag is set. This
// is more than a query, since regenerating writes to the grid. With all three ranges at 1 and
// every slot in bounds, it returns 24 slots beside, 2 above and below, and the slot itself: 27.
std::vector<Int3> Grid3By3SlotBase::GetInfluencesSlots(Int3 currentSlot, SlotData oldData, SlotData newData) const {
    // Each offset below comes once, so the slots need no set.
    std::vector<Int3> influenced;
    if (!(impactOnInfluencerRemoved && AnyAccepts(neighboringInfluencersList, oldData)) &&
        !(impactOnInfluencerAdded && AnyAccepts(neighboringInfluencersList, newData)))
        return influenced;

    const auto influence = [&](Int3 offset) {
        if (!Grid3By3::InBounds(currentSlot + offset)) return;
        if (autoRegenerateIfNotExist) TryRegenerating(currentSlot + offset);
        influenced.push_back(currentSlot + offset);
    };
    for (int side = 0; side < 4; ++side) {
        for (int step = 1; step <= influenceRangeSide; ++step) {
            for (int level = -verticalInfluenceRangeForSides; level <= verticalInfluenceRangeForSides; ++level) {
                influence(step * LevelEditorComponent::Neighbours[side] + level * Dir::Up);
                influence(step * LevelEditorComponent::DiagonalNeighbours[side] + level * Dir::Up);
            }
        }
    }
    for (int level = -influenceUpDownRange; level <= influenceUpDownRange; ++level)
        if (level != 0) influence(level * Dir::Up);
    if (newData == SlotData::Empty && tryFillingUpTheSlotIfInfluencerIsRemoved) TryRegenerating(currentSlot);
    influenced.push_back(currentSlot);
    return influenced;
}

void Grid3By3SlotBase::TryRegenerating(Int3 slot) const {
    if (SlotIsCompatible(slot)) Grid3By3::AddData(slot, thisData);
}

void Grid3By3SlotBase::OnSlotsListUpdated_UpdateGraphics(const GraphicsUpdates& graphicsUpdateInfoDict) {
    // The batch is live, so a write to the grid during the loop could change the container being
    // walked.
    for (const GraphicsUpdateInfo& update : Snapshot(graphicsUpdateInfoDict)) UpdateGraphics(update.slotCoords);
}

// The old piece must go first, or the new record would replace its entry and leave it standing. If
// the slot no longer holds thisData, nothing is drawn and this is a plain removal.
void Grid3By3SlotBase::UpdateGraphics(Int3 slot) {
    DestroyPiece(slot);
    DrawPiece(slot, thisData, lookupTable);
}

// Edits the sample and not the grid. The sampler is shared, so no other sampling may come between
// this and CreateGraphicalPiece. The value at index 1 stays even if its kind is ignored.
void Grid3By3SlotBase::ApplyFiltersToConfiguration(Int3 slotCoords) {
    auto& sample = Grid3By3::MarchingCube3By3.SampleForEditing(slotCoords);
    for (int c = 0; c < 27; ++c)
        if (c != 1 && AnyAccepts(neighborsToIgnore, sample[c])) sample[c] = SlotData::Empty;
}

// The caller takes over the piece and must destroy it or hand it on. The pointer is read before
// Remove, which ends the entry that it comes from.
Object* Grid3By3SlotBase::TakePiece(Int3 slot) {
    const Ref<Object>* recorded = placedGraphicsDict.Find(slot);
    if (!recorded) return nullptr;
    Object* piece = recorded->Get();
    placedGraphicsDict.Remove(slot);
    return piece;
}

bool Grid3By3SlotBase::DestroyPiece(Int3 slot) {
    Object* piece = TakePiece(slot);
    if (piece) piece->Destroy();
    return piece != nullptr;
}

Object* Grid3By3SlotBase::DrawPiece(Int3 slot, SlotData kind, const SlotTablePtr& table) {
    // This test comes before the filters, because an edited sample that nobody uses up would be
    // kept by the sampler's next update.
    if (!Grid3By3::Holds(slot, kind)) return nullptr;
    ApplyFiltersToConfiguration(slot);
    Object* piece = Grid3By3::CreateGraphicalPiece(slot, kind, table, errorPieceObj, graphicsParent.Get());
    if (piece) placedGraphicsDict[slot] = piece->SetLocalPosition(piece->LocalPosition() + graphicsPositionOffset);
    return piece;
}

Object* Grid3By3SlotBase::RedrawAnimated(Int3 slot, SlotData kind, const SlotTablePtr& table,
                                         GraphicalObjectEffects& effects) {
    Object* oldPiece = TakePiece(slot);
    Object* newPiece = DrawPiece(slot, kind, table);
    // A piece that merely changes is swapped without animation. Only one that vanishes or newly
    // appears is animated, and a vanishing one is left to the effects to remove.
    if (oldPiece && newPiece)
        oldPiece->Destroy();
    else if (oldPiece)
        effects.RemoveAnimated(*oldPiece);
    else if (newPiece)
        effects.PlaceAnimated(*newPiece);
    return newPiece;
}

}  // namespace hamletry
