#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "world/grids/grid_3by3.h"

namespace hamletry {

class ClickableObject;
class HighlightObject;

/// Sits on every small prop: where the prop fits, which slots it takes, and how it is turned.
///
/// A footprint is a pattern around the prop's slot. An entry that accepts `Ignore` is not looked at, one that accepts
/// `SmallProps` is a slot that the prop takes, and any other says what its slot must hold.
class SmallPropGraphicalPiece : public Component {
public:
    enum class PropType { Ground_Prop = 0, Wall_Prop = 1 };

    PropType propType = PropType::Ground_Prop;
    Sprite iconSprite;
    /// The footprints at the prop's level, and one and two voxels up. Entries that are not set are skipped.
    Grid3By3::NeigboringSlotsInfo slotsInfoHeight1, slotsInfoHeight2, slotsInfoHeight3;
    Ref<Object> graphicsParent;            ///< Hidden while the prop is a preview.
    Ref<HighlightObject> highlightObject;  ///< The preview's ghost; destroyed when the prop is placed.
    Ref<ClickableObject> clickableObject;
    float yPositionOffset = 0;  ///< The height of the graphics and the ghost inside the prop.
    bool showDebug = false;

    /// Whether the prop fits where it stands now.
    bool CheckIfAllowed(const SlotKinds& replaceableSlotsList) const;
    /// May name slots outside the grid.
    std::vector<Int3> GetOccupiedSlotsCoords() const;
    /// A quarter turn of the looks and the footprints.
    void Rotate();
    /// 0, 90, 180 or 270.
    int GetCurrentRotation() const { return currentRotation; }
    /// Fills the three footprints with their default entries.
    void ResetTODefault();

private:
    /// An entry that is looked at, and the slot it stands for.
    struct Demand {
        Int3 slot;
        const Grid3By3NeighbourInfo_Scriptable* entry;
        bool isFloor;
    };

    void OnCreate() override;
    void OnEnable() override;
    void ClickableObject_OnRightClick(ClickableObject&);
    void CopyFootprints();
    std::vector<Demand> Demands() const;
    static bool FloorIsOfOneKind(const std::vector<Demand>& demands);

    /// The working footprints, which turn with the prop.
    std::array<NeighbourPattern<SlotData>, 3> slotsOccupiedByThisArray{};
    int currentRotation = 0;
};

}  // namespace hamletry
