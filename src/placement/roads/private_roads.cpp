#include "placement/roads/road_placement_system.h"
#include "placement/runs.h"
#include "world/grids/utilities.h"

namespace hamletry {

using enum SlotData;

Runs RoadPlacementSystem::FindRuns(Int3 start, SlotKinds endPoints, int maxLength) {
    return {start, Utilities::Rules_SmallGrid(std::move(endPoints), PlainRoads, maxLength),
            [](Int3 slot) { return Grid3By3::Holds(slot, Door_Decoration) || Grid3By3::Holds(slot, Road_Plaza); }};
}

std::vector<Int3> RoadPlacementSystem::SlotsOnRuns(Int3 start, SlotData target) {
    const auto [known, isNew] = knownRuns.try_emplace({start, static_cast<int>(target)});
    if (isNew) known->second = FindRuns(start, {target}, privateRoadLength).CellsToMark();
    return known->second;
}

void RoadPlacementSystem::ForgetRuns(Int3, SlotData oldData, SlotData newData) {
    if (!knownRuns.empty() && !(AnyAccepts(PlainRoads, oldData) && AnyAccepts(PlainRoads, newData))) knownRuns.clear();
}

void RoadPlacementSystem::TryCreatingPrivateRoad(Int3 startingCoords, SlotData targetEndPointData) {
    if (targetEndPointData != Ignore)
        return Retype(SlotsOnRuns(startingCoords, targetEndPointData), Road_Rural, Road_Private);
    for (const Int3 end : FindRuns(startingCoords, {Door_Decoration, Road_Plaza}, Runs::FixedLimit).LastCells())
        TryCreatingPrivateRoad(end, Road_Plaza);
}

void RoadPlacementSystem::TryRemovingPrivateRoad(Int3 startingCoords, SlotData targetEndPointData) {
    if (targetEndPointData != Ignore)
        return Retype(FindRuns(startingCoords, {targetEndPointData}, Runs::FixedLimit).CellsToUnmark(), Road_Private,
                      Road_Rural);
    for (const SlotData target : {Door_Decoration, Road_Plaza, Road_Rural})
        TryRemovingPrivateRoad(startingCoords, target);
}

void RoadPlacementSystem::RenewPrivateRoads(Int3 startingCoords) {
    TryRemovingPrivateRoad(startingCoords, Ignore);
    TryCreatingPrivateRoad(startingCoords, Ignore);
}

void RoadPlacementSystem::Retype(const std::vector<Int3>& slots, SlotData from, SlotData to) {
    for (const Int3 slot : slots)
        if (Grid3By3::Holds(slot, from)) LayRoad(slot, to);
    UpdateRoads();
}

}  // namespace hamletry
