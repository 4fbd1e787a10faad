#pragma once

#include <memory>

#include "characters/navigation/nav_block.h"
#include "characters/navigation/nav_info.h"
#include "engine/scene/component.h"
#include "world/grids/slot_data.h"

namespace hamletry {

/// Registers one navigation block at its slot, a second after it starts, turned and mirrored like its piece.
class NavBlockComponent : public Component {
public:
    static inline Event<Int3> OnBlockAddedEvent, OnBlockRemovedEvent;

    bool showDebug = false;
    bool orientDirectionsAccordingToGraphicsOrientation = true;
    Ref<Object> objectToMatchOrientationWith;  ///< The block is mirrored when this object is, by itself or an ancestor.
    Ref<Object> centerPointForGrid;            ///< Decides the slot; the component's own object when none.
    NavPoint centerPointForCharacter;          ///< The waypoint.
    int centerPointForCharacterPriority = 0;
    SlotData blockType = SlotData::Empty;
    int TravelCost = 1;

    /// Shared with the graph, so a later change of `directions` changes the registered block.
    const std::shared_ptr<NavInfo> AllowedDirections = std::make_shared<NavInfo>();
    NavDirections& directions = AllowedDirections->AllowedDirections;

    Int3 coordinates{0};               ///< The slot at registration.
    float yRotationForDirections = 0;  ///< The quarter turns that were applied.

    Int3 CoordinatesOnGrid() const;
    void RotateAndMirrorDirections();
    void RotateDirections();
    void MirrorDirections();
    void X_Mirror();
    void Z_Mirror();
    void RegisterOnPathFindingSystem();

private:
    void OnStart() override;
    void OnDestroy() override;

    bool registered = false;
};

}  // namespace hamletry
