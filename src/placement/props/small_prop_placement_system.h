#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/scene/template.h"
#include "placement/props/small_prop_graphical_piece.h"
#include "world/placement/grid_3by3_placement_base_main.h"
#include "world/placement/placement_tool.h"

namespace hamletry {

class GraphicalObjectEffects;
class TileEffects;

/// The small-prop tool. A ghost of the chosen prop follows the cursor and a click places it; on a touch device a tap
/// only moves the ghost, and a button places it. A prop goes when its ground, its wall or one of its slots changes.
/// The system's object stands at the grid's origin, unturned.
class SmallPropPlacementSystem : public Grid3By3PlacementBaseMain, public PlacementTool {
public:
    static inline Ref<SmallPropPlacementSystem> Instance;

    /// The player placed a prop: its position before the vertical offset, that offset, its rotation, its place in
    /// `placeablePropsList`, and the slots it takes.
    static inline Event<Vec3, float, int, int, const std::vector<Int3>&> OnPropPlaced_EventWithData;
    /// Any prop went: its position with the vertical offset, and its rotation.
    static inline Event<Vec3, int> OnPropRemoved_EventWithData;
    /// The panel with the rotate and place buttons is wanted, and is no longer wanted.
    static inline Event<> OnPropPlacementInitiateOnTouchDevice_Event, OnPropPlaced_Event;

    std::vector<Template> placeablePropsList;  ///< A prop's place in this list is its index in save files.
    SlotKinds replaceableSlotsList;            ///< What a prop may be put over.
    float plazaYOffset = -0.9f;                ///< A prop on a road takes the slot above it, and is lowered by this.
    float buildingYOffset = 0.3f;
    Ref<TileEffects> tileEffects;
    Ref<GraphicalObjectEffects> graphicsEffects;

    SmallPropPlacementSystem();

    /// Chooses what to place, while this tool is selected.
    void SelectProp(Template smallProp);
    /// Chooses a prop for loading: unturned, whatever the tool. An index that names no prop is ignored.
    void SetSelectedPropFromList(int index);
    void DeselectProp();
    void RotateSmallProp();
    /// Places the preview where the last tap put it, if it fits there.
    void PlaceSmallProp();
    /// Places the preview as a save file says, without recording it anew.
    void PlaceSelectedProp(Vec3 position, const std::vector<Int3>& slotsToOccupy, float lift);
    void RemoveProp(SmallPropGraphicalPiece& prop);
    /// Names the prop under the pointer, for the right click that is being handled.
    void SetPropToRemove(SmallPropGraphicalPiece& prop) { propToRemove = prop; }

    SmallPropGraphicalPiece* SelectedProp() const { return selectedSmallProp.Get(); }
    /// False for the preview, and for a prop that is shrinking away.
    bool IsPlaced(const SmallPropGraphicalPiece* prop) const {
        return placedPropAlongWithOccupiedSlotsDict.contains(prop);
    }
    /// The prop that takes a slot, or null.
    SmallPropGraphicalPiece* PropAt(Int3 slot) const;

    void UnHighlight() override;
    void OnVoxelOperationChanged(VoxelOperation operation) override;
    void OnSlotsListUpdated_UpdateGraphics(const GraphicsUpdates&) override {}
    void OnGrid3By3SlotDataChanged(Int3 slotCoords, SlotData oldData, SlotData newData) override;

private:
    /// The slot just outside the face that is pointed at, and the way that face looks.
    struct Aim {
        Int3 slot, facingDirection;

        explicit Aim(const FaceData& face) : slot(SlotUnderCursor(face)), facingDirection(face.Direction()) {}
        /// The slot that a prop would stand on, or `NoCell`.
        Int3 GetFinalizedSlot() const;
        /// The middle of the slot above that one.
        Vec3 Position() const;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Disengage(); }
    void OnLeftMouseButton() override;
    void OnRightMouseButton() override;
    void Highlight(const FaceData& face) override;
    void Highlight(Aim aim);

    void CreatePreview(const Template& smallProp);
    void DestroyPreview();
    /// Moves the preview, turns a wall prop away from its wall, and tells whether it fits there.
    bool TryPreviewAt(Aim aim);
    bool TryPlacing(Aim aim);
    void PlaceSelectedProp(Vec3 position);
    /// Makes the preview a placed prop.
    SmallPropGraphicalPiece& Settle(Vec3 position, const std::vector<Int3>& slots);
    float VerticalOffset(Int3 roadSlot, Int3 buildingSlot) const;
    float VerticalOffsetAt(Vec3 position) const;
    void RemovePropAt(Int3 slot);
    /// The prop that a right click would take: the one at the cursor, else the one that the pointer is over.
    SmallPropGraphicalPiece* PropToRemove(SmallPropGraphicalPiece* underPointer) const;

    std::unordered_map<Int3, Ref<SmallPropGraphicalPiece>> placedPropsDict;
    std::unordered_map<const SmallPropGraphicalPiece*, std::vector<Int3>> placedPropAlongWithOccupiedSlotsDict;
    Ref<SmallPropGraphicalPiece> selectedSmallProp, propToRemove;
    Template previousSelectedProp;  ///< What the preview is a copy of.
    int rotationCount = 0;          ///< The quarter turns that every new preview gets.
    Ref<Object> graphicsParent;
    Int3 lastClickedSlot = NoCell;  ///< No ghost shows here, over the prop just placed, until the cursor has left.
    std::optional<Aim> lastClick;
};

}  // namespace hamletry
