#pragma once

#include <unordered_map>

#include "world/effects/clickable_object.h"
#include "world/placement/small_grid_placement_base.h"

namespace hamletry {

class DecorationWallGroup;
class GraphicalObjectEffects;
class TileEffects;

/// The bridge tool. A bridge is a straight run of slots from the top of a tile to the next tile, or to the foot of a
/// wall. A mini bridge is two slots that join the tops of unlike neighbours.
/// A click selects a tile and shows a marker on each side; a click on a marker builds or removes that way.
class BridgePlacementSystem : public SmallGridPlacementBase {
public:
    struct BridgeVerdict : Verdict {
        int length = 0;  ///< In slots.
    };

    Ref<TileEffects> tileEffects;
    Ref<GraphicalObjectEffects> graphicsEffects;
    /// Like `highlighters`, these are in the order forward, right, back, left.
    std::array<Ref<ClickableObject>, 4> bridgeClickablePoints, miniBridgeClickablePoints;
    std::array<Ref<HighlightObject>, 4> miniBridgeHighlighters;
    int maxBridgeLength = 0;  ///< A gap must be narrower than this many voxels.
    Vec3 miniBridgePositionOffset{0};

    /// How many standing bridges were laid through each slot, so that a crossing outlives the first to go.
    std::unordered_map<Int3, int> bridgeTracesDict;
    Int3 highlightedCoords = NoCell;  ///< The selected tile.

    BridgePlacementSystem();

    /// The first slot of a bridge that leaves a tile this way.
    static Int3 GetStartPoint(Int3 voxelCoords, Int3 direction);
    BridgeVerdict CheckIfBridgeAllowed(Int3 coords, Int3 direction) const;
    static bool CheckIfMiniBridgeAllowed(Int3 coords, Int3 direction);
    void TryCreatingBridge(Int3 coords, Int3 direction);
    void TryRemovingBridge(Int3 voxelCoords, Int3 direction);

    void UnHighlight() override;
    void OnGrid3By3SlotDataChanged(Int3 slotCoords, SlotData oldData, SlotData newData) override;
    void TilePlacementSystem_OnTilePlaced(Int3 voxelCoords, TileType tileType) override;
    void TilePlacementSystem_OnTileRemoved(Int3 voxelCoords, TileType tileType) override;
    void UpdateGraphics(Int3 slotCoords) override;

private:
    using MarkerAction = void (BridgePlacementSystem::*)(Int3 voxelCoords, Int3 direction);

    void OnEnable() override;
    void ListenToMarker(ClickableObject& marker, Int3 direction, MarkerAction onLeftClick, MarkerAction onRightClick);
    void OnLeftMouseButton() override;
    void OnRightMouseButton() override;
    /// Selects the face's tile.
    void Highlight(const FaceData& face) override;
    void ShowMarkers(int index);
    bool BridgeClickableIsUnderMouse() const;
    bool IsSelectable(const std::optional<FaceData>& face) const;

    bool BridgeAlreadyExistsInSameDir(Int3 slotCoords) const { return placedGraphicsDict.Contains(slotCoords); }
    void CreateBridge(Int3 voxelCoords, Int3 direction, int length);
    void RemoveBridge(Int3 voxelCoords, Int3 direction);
    void RemoveBridgeTraces(Int3 voxelCoords, Int3 direction);
    void RemoveBridgesFrom(Int3 voxelCoords);
    void OnLeftClickMiniBridgePoint(Int3 voxelCoords, Int3 direction);
    void OnRightClickMiniBridgePoint(Int3 voxelCoords, Int3 direction);
    void FinishEdit();

    void OnDecorationAddedOrUpdated(Int3 voxelCoords, DecorationWallGroup& decoGroup);
    static void UpdateBridgeEdges(Int3 coords);
    static void LadderAddedOrRemovedNearBridge(Int3 slotCoords);
    static void OnBalconyAddedOrRemoved(Int3 slotCoords);
};

}  // namespace hamletry
