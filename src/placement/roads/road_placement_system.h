#pragma once

#include <unordered_map>
#include <unordered_set>

#include "world/grids/ground_plan.h"
#include "world/placement/small_grid_placement_base.h"

namespace hamletry {

class Runs;
class TileEffects;

/// The road tool. A painted voxel gets a road slot in the middle of its floor, joined to the road voxels beside it.
/// Four road voxels in a square become a plaza; runs that lead to a plaza from a door or a plaza become private; and
/// roads put out stubs towards doors, bridges and ladders.
class RoadPlacementSystem : public SmallGridPlacementBase {
public:
    using Slots = OrderedSet<Int3>;

    SlotTablePtr plazaRoadLookup, privateRoadLookup, ruralRoadLookup;
    int privateRoadLength = 50;  ///< The longest run that is made private, in steps.
    Ref<TileEffects> tileEffects;
    Ref<GraphicalObjectEffects> graphicsEffects;  ///< Optional; grows the piece of a new road slot.

    RoadPlacementSystem() : SmallGridPlacementBase({VoxelOperation::Road, Faces::TopAndBottom, Trigger::Hold}) {}

    Verdict CheckIfAllowed(Int3 facingCoords) const;
    /// These two return the slots to redraw, and leave the batch to their caller.
    Slots AddRoad(Int3 voxel, bool createPlazaFirst);
    Slots RemoveRoad(Int3 voxel);

    void TilePlacementSystem_OnTilePlaced(Int3 voxelCoords, TileType) override;
    void TilePlacementSystem_OnTileRemoved(Int3 voxelCoords, TileType) override;
    void OnGrid3By3SlotDataChanged(Int3 slotCoords, SlotData oldData, SlotData newData) override;
    void UpdateGraphics(Int3 slot) override;

private:
    struct KnownRuns {
        std::vector<Int3> slots;
        bool allPrivate = false;
    };

    static inline const SlotKinds PlainRoads{SlotData::Road_Rural, SlotData::Road_Private};

    static bool IsRoad(Int3 slot) { return Grid3By3::Holds(slot, SlotData::AnyRoad); }
    static bool IsPlainRoad(Int3 slot) { return AnyAccepts(PlainRoads, Grid3By3::GetData(slot)); }

    void OnCreate() override;
    void OnLeftMouseButton() override;
    void OnRightMouseButton() override;
    void Highlight(const FaceData& face) override;

    /// The guarded way to write a road kind.
    void AddRoadToGrid(Int3 slot, SlotData roadType) const;
    Slots CreateRoad(Int3 voxelCoords);
    static Slots ClearVoxel(Int3 voxelCoords);
    /// The voxel whose road a right input at the cursor would take up.
    std::optional<Int3> RoadToRemove() const;
    Slots TryCreatingPlaza(Int3 coords) const;
    Slots CreatePlaza(Int3 coords, const Quadrant& neighbours) const;
    Slots JoinRoadsToPlaza(const Slots& plaza);
    Slots TryRemovingPlazas(Int3 voxelCoords) const;
    /// Whether a quadrant's three cells are road voxels, or else plaza slots.
    bool IsPlaza(Int3 coords, const Quadrant& neighbours, bool checkOnLargeGrid) const;

    /// Has the slots of `slotsToMarchThrough`, and those beside them, redrawn with the batch.
    void UpdateRoads();
    void UpdateRoads(const Slots& changed);
    const SlotTablePtr& GetRelatedLookupTable(SlotData roadType) const;

    // In private_roads.cpp. The target `Ignore` starts from every door and plaza within reach.
    static Runs FindRuns(Int3 start, SlotKinds endPoints, int maxLength);
    std::vector<Int3> RuralSlotsOnRuns(Int3 start);
    void ForgetRuns(Int3 slot, SlotData oldData, SlotData newData);
    bool MayLieOnKnownRun(Int3 slot) const;
    /// False only for a way that ends within `lookAhead` steps, without meeting a plaza or the start of a known run.
    bool LeadsOn(Int3 slot, Int3 heading, int lookAhead) const;
    /// The target is `Road_Plaza` or `Ignore`.
    void TryCreatingPrivateRoad(Int3 startingCoords, SlotData targetEndPointData);
    void TryRemovingPrivateRoad(Int3 startingCoords, SlotData targetEndPointData);
    void RenewPrivateRoads(Int3 startingCoords);
    void Retype(const std::vector<Int3>& slots, SlotData from, SlotData to);

    // In road_links.cpp.
    void UpdateLinks(Int3 slot, SlotData oldData, SlotData newData);
    void LinkRoad(Int3 roadSlot, SlotData roadType);
    void DoorAdded(Int3 doorSlot);
    void DoorRemoved(Int3 doorSlot);
    void BridgeAdded(Int3 bridgeSlot);
    void BridgeRemoved(Int3 bridgeSlot);
    void RoadAdded_CheckForLadderConnection_ExtendRoad(Int3 roadSlot);
    void LadderAdded_CheckForRoadConnection_ExtendRoad(Int3 ladderSlot);
    void LadderRemoved_CheckForRoadConnection_ExtendRoad(Int3 ladderSlot, SlotData removedLadderType);
    void LayRoad(Int3 slot, SlotData roadType);
    void RemoveStub(Int3 slot);

    std::unordered_set<Int3> roadsVoxelDict;
    Slots slotsToMarchThrough;
    /// The runs to a plaza, by start. Every new road asks for those of all doors and plazas near it, and
    /// neither marking them nor painting a dead end changes where they go.
    std::unordered_map<Int3, KnownRuns> knownRuns;
};

}  // namespace hamletry
