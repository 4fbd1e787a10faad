/*
 * Turns rural roads that connect a door to a plaza into private ones, and turns them back when the
 * connection changes. The slots on the runs from each start are remembered, because searching for
 * them again after each change would repeat the same walk. ForgetRuns drops that memory when a
 * slot change could alter a run, so it must hear of changes before the runs are used again.
 */
#include "placement/roads/road_placement_system.h"
#include "placement/runs.h"
#include "world/grids/slot_changes.h"
#include "world/grids/utilities.h"

namespace hamletry {

using enum SlotData;

Runs RoadPlacementSystem::FindRuns(Int3 start, SlotKinds endPoints, int maxLength) {
    return {start, Utilities::Rules_SmallGrid(std::move(endPoints), PlainRoads, maxLength),
            [](Int3 slot) { return Grid3By3::Holds(slot, Door_Decoration) || Grid3By3::Holds(slot, Road_Plaza); }};
}

// Only the path is remembered; the kinds are read from the grid on each call. Once no rural slot
// is left, allPrivate skips even that reading.
std::vector<Int3> RoadPlacementSystem::RuralSlotsOnRuns(Int3 start) {
    if (!knownRuns.contains(start))
        knownRuns[start].slots = FindRuns(start, {Road_Plaza}, privateRoadLength).CellsToMark();
    KnownRuns& runs = knownRuns[start];
    if (runs.allPrivate) return {};
    std::vector<Int3> rural = runs.slots;
    std::erase_if(rural, [](Int3 slot) { return Grid3By3::GetData(slot) != Road_Rural; });
    runs.allPrivate = rural.empty();
    return rural;
}

void RoadPlacementSystem::ForgetRuns(Int3 slot, SlotData oldData, SlotData newData) {
    const auto toggles = [&](SlotData kind) { return Toggles(kind, oldData, newData); };
    if (toggles(Road_Plaza) || toggles(Door_Decoration) || (toggles(AnyRoad) && MayLieOnKnownRun(slot)))
        knownRuns.clear();
    // The path still holds, but one of its slots may be rural again, so the shortcut is withdrawn.
    if (oldData == Road_Private)
        for (auto& [start, runs] : knownRuns) runs.allPrivate = false;
}

/// A run that does not start at a slot needs a way in and a way out.
bool RoadPlacementSystem::MayLieOnKnownRun(Int3 slot) const {
    const auto leadsOn = [&](Int3 side) { return LeadsOn(slot + side, side, 3); };
    return knownRuns.contains(slot) || std::ranges::count_if(Utilities::neighbours, leadsOn) >= 2;
}

// Follows the road without turning straight back, and succeeds at a known start, at a plaza, or
// after four road slots in a row. From a lookAhead of 3, a dead end of two slots fails. A wrong
// yes merely costs a new search.
bool RoadPlacementSystem::LeadsOn(Int3 slot, Int3 heading, int lookAhead) const {
    if (knownRuns.contains(slot) || Grid3By3::Holds(slot, Road_Plaza)) return true;
    if (!IsRoad(slot)) return false;
    return lookAhead == 0 || std::ranges::any_of(Utilities::neighbours, [&](Int3 side) {
               return side != -heading && LeadsOn(slot + side, side, lookAhead - 1);
           });
}

// With any target but a plaza, first finds the doors and plazas the slot leads to, then starts
// again from each with the plaza as target, so it calls itself one level deep.
void RoadPlacementSystem::TryCreatingPrivateRoad(Int3 startingCoords, SlotData targetEndPointData) {
    if (targetEndPointData == Road_Plaza) return Retype(RuralSlotsOnRuns(startingCoords), Road_Rural, Road_Private);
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

// Taking back comes first; the second step then restores the runs that still connect.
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
