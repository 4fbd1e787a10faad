/*
 * Turns the footprints set on a prop into demands on the slots around it, and answers from those
 * where the prop fits and which slots it takes. The set footprints are copied once into working
 * arrays, and Rotate turns those copies together with the looks. Demands reads the prop's current
 * position each time, so the prop must be moved and turned before CheckIfAllowed or
 * GetOccupiedSlotsCoords is asked. A right click only names the prop to the placement system,
 * which does the removing.
 */
#include "placement/props/small_prop_graphical_piece.h"

#include "placement/props/small_prop_placement_system.h"
#include "world/effects/clickable_object.h"
#include "world/grids/tile_slots.h"

namespace hamletry {
namespace {

using enum SlotData;

/// The top centre of a building does not tell its style; the slot in front of it does.
SlotData FloorKindAt(Int3 slot) {
    const SlotData kind = Grid3By3::GetData(slot);
    if (kind != LB_Center && kind != RB_Center) return kind;
    return Grid3By3::GetData(TopEdgeSlot(Grid3By3::VoxelOf(slot)));
}

}  // namespace

void SmallPropGraphicalPiece::OnCreate() {
    CopyFootprints();
    for (Object* look : {&*graphicsParent, &highlightObject->Owner()})
        look->SetLocalPosition({look->LocalPosition().x, yPositionOffset, look->LocalPosition().z});
}

void SmallPropGraphicalPiece::OnEnable() {
    Listen(clickableObject->OnRightClickedEvent, &SmallPropGraphicalPiece::ClickableObject_OnRightClick);
}

void SmallPropGraphicalPiece::ClickableObject_OnRightClick(ClickableObject&) {
    SmallPropPlacementSystem::Instance->SetPropToRemove(*this);
}

// The copies start unturned, so Rotate can change them while the set footprints keep their
// original layout.
void SmallPropGraphicalPiece::CopyFootprints() {
    slotsOccupiedByThisArray = {slotsInfoHeight1.CopyToArray(), slotsInfoHeight2.CopyToArray(),
                                slotsInfoHeight3.CopyToArray()};
}

void SmallPropGraphicalPiece::ResetTODefault() {
    for (auto* footprint : {&slotsInfoHeight1, &slotsInfoHeight2, &slotsInfoHeight3}) footprint->SetDefaultData();
    CopyFootprints();
}

void SmallPropGraphicalPiece::Rotate() {
    // Wraps to 0 after 270: (270 + 90) % 360 = 0.
    currentRotation = (currentRotation + 90) % 360;
    graphicsParent->SetLocalRotation(Yaw(currentRotation));
    // A placed prop has lost its ghost, hence the test.
    if (highlightObject) highlightObject->Owner().SetLocalRotation(Yaw(currentRotation));
    for (auto& footprint : slotsOccupiedByThisArray) footprint = Corners::GetRotatedArray(footprint, 1);
}

std::vector<SmallPropGraphicalPiece::Demand> SmallPropGraphicalPiece::Demands() const {
    std::vector<Demand> demands;
    for (int height = 0; height < std::ssize(slotsOccupiedByThisArray); ++height) {
        const Vec3 center = Owner().Position() + Vec3(0, height * LevelEditorComponent::TileSize.y, 0);
        for (int corner = 0; corner < 27; ++corner) {
            const auto* entry = slotsOccupiedByThisArray[height][corner];
            if (!entry || entry->Compare(Ignore)) continue;
            // Indices 0, 3, 6 up to 24 of the lowest footprint count as floor, nine entries out of
            // 27.
            demands.push_back({Grid3By3::GetSlotCoordinatesFromPosition(center + Grid3By3::GetCornerOffset(corner)),
                               entry, height == 0 && corner % 3 == 0});
        }
    }
    return demands;
}

// Entries that accept SmallProps ask whether what is in the slot may be replaced; the others
// compare the slot's kind with their own pattern. One unmet demand refuses the prop, and so does a
// floor of mixed kinds.
bool SmallPropGraphicalPiece::CheckIfAllowed(const SlotKinds& replaceableSlotsList) const {
    const auto isMet = [&](const Demand& demand) {
        const SlotData kind = Grid3By3::GetData(demand.slot);
        return Grid3By3::InBounds(demand.slot) &&
               (demand.entry->Compare(SmallProps) ? AnyAccepts(replaceableSlotsList, kind)
                                                  : demand.entry->Compare(kind));
    };
    const std::vector<Demand> demands = Demands();
    return std::ranges::all_of(demands, isMet) && FloorIsOfOneKind(demands);
}

// The first floor slot with a building or stone sets the reference, and floor slots of other kinds
// are passed over. Stone, an empty slot and stone pass; stone and a random building in another
// voxel do not. With no such slot the answer is true.
bool SmallPropGraphicalPiece::FloorIsOfOneKind(const std::vector<Demand>& demands) {
    std::optional<Int3> first;
    for (const Demand& demand : demands) {
        const SlotData kind = FloorKindAt(demand.slot);
        if (!demand.isFloor || !Accepts(AnyBuildingOrStone, kind)) continue;
        if (!first) first = demand.slot;
        // Random buildings stand apart, so their tops do not join even when they are of one style.
        const bool joins = Accepts(AnyRandomBuilding, kind)
                               ? Grid3By3::VoxelOf(demand.slot) == Grid3By3::VoxelOf(*first)
                               : kind == FloorKindAt(*first);
        if (!joins) return false;
    }
    return true;
}

std::vector<Int3> SmallPropGraphicalPiece::GetOccupiedSlotsCoords() const {
    std::vector<Int3> slots;
    for (const Demand& demand : Demands())
        if (demand.entry->Compare(SmallProps)) slots.push_back(demand.slot);
    return slots;
}

}  // namespace hamletry
