/*
 * Stores the kind of each fine slot and passes changes on to the placement systems. A write inside
 * the grid updates the slot and the counts, files the slot in the pending change and redraw
 * dictionaries, and raises the change event at once; `UpdateAllSystems` later delivers both
 * dictionaries and empties them. This state is static and shared by all callers, and writes are
 * dropped until `OnStart` has allocated the array.
 */
#include "world/grids/grid_3by3.h"

#include <algorithm>
#include <iterator>

#include "world/placement/grid_3by3_placement_base_main.h"
#include "world/placement/voxel_grid_block_base.h"

namespace hamletry {
namespace {

template <class System>
bool IsActive(const Ref<System>& system) {
    return system && system->Owner().IsActive();
}

}  // namespace

// Samples through `GetData`, so neighbours beyond the grid's edge read as `Empty`.
Grid3By3MarchingCube Grid3By3::MarchingCube3By3(&Grid3By3::GetData);

void Grid3By3::OnCreate() {
    SlotChangeInfoDict.Clear();
    GraphicsUpdateInfoDict.Clear();
    // The static delivery has no instance to ask, so it works from these copies; later edits to
    // the component's own lists don't reach it.
    AllSmallGridPlacementSystemsList = allSmallGridPlacementSystemsList;
    AllLargeGrid3PlacementSytemsList = allLargeGrid3PlacementSytemsList;
    MarchingCube3By3.overrideConfigurationInfo = false;
}

void Grid3By3::OnStart() {
    // Needs the voxel grid to exist already. A voxel grid of 10 × 4 × 10 gives 30 × 12 × 30 slots.
    GridDataArray = {3 * LevelEditorComponent::VoxelGridStatic->Dimensions(), SlotData::Empty};
    KindCounts.clear();
}

void Grid3By3::AddData(Int3 slot, SlotData data) {
    if (GetData(slot) != data) Write(slot, data);
}

void Grid3By3::Write(Int3 slot, SlotData data) {
    if (!InBounds(slot)) return;
    // Stored before the rest, because the redraw entry reads the kind back from the grid.
    const SlotData oldData = std::exchange(GridDataArray[slot], data);
    Count(oldData, -1);
    Count(data, 1);
    AddSlotChangeDataToDictionary(slot, oldData, data);
    AddGraphicsUpdateInfoToDictionary(slot);
    OnSlotDataChanged_Event.Raise(slot, oldData, data);
}

void Grid3By3::Count(SlotData kind, int change) {
    if (kind <= SlotData::Empty) return;
    const auto index = static_cast<std::size_t>(kind);
    // New counts start at zero: kind 5 with three counts present grows the list to six.
    if (index >= KindCounts.size()) KindCounts.resize(index + 1);
    KindCounts[index] += change;
}

void Grid3By3::AddSlotChangeDataToDictionary(Int3 slot, SlotData oldData, SlotData newData) {
    // A later write to the same slot replaces the entry: kinds 1 → 2 → 3 within one batch leave 2
    // → 3.
    SlotChangeInfoDict[slot] = {slot, oldData, newData};
}

void Grid3By3::AddGraphicsUpdateInfoToDictionary(Int3 slot) {
    if (InBounds(slot)) GraphicsUpdateInfoDict[slot] = {slot, GetData(slot)};
}

void Grid3By3::UpdateAllSystems() {
    // A delivery from within a delivery hands on what came so far; the outer one then adds what came since.
    SlotChangeInfoList.clear();
    GraphicsChangeInfoList.clear();
    for (const auto& system : AllSmallGridPlacementSystemsList)
        if (IsActive(system)) system->OnSlotsListUpdated_UpdateData(SlotChangeInfoDict);
    // Runs after the data pass, so drawing sees what the systems wrote in response.
    UpdateAllSmallGridGraphics(GraphicsUpdateInfoDict);
    for (const auto& system : AllLargeGrid3PlacementSytemsList)
        if (IsActive(system)) system->OnSlotsListUpdated_UpdateData(SlotChangeInfoDict);
    // Copied only now, so that the lists include changes made during the delivery.
    std::ranges::copy(Snapshot(SlotChangeInfoDict), std::back_inserter(SlotChangeInfoList));
    std::ranges::copy(Snapshot(GraphicsUpdateInfoDict), std::back_inserter(GraphicsChangeInfoList));
    SlotChangeInfoDict.Clear();
    GraphicsUpdateInfoDict.Clear();
}

void Grid3By3::UpdateAllSmallGridGraphics(const GraphicsUpdates& updates) {
    for (const auto& system : AllSmallGridPlacementSystemsList)
        if (IsActive(system)) system->OnSlotsListUpdated_UpdateGraphics(updates);
}

Object* Grid3By3::CreateGraphicalPiece(Int3 slotCoords, SlotData slotData, const SlotTablePtr& lookupTable,
                                       const Template& errorPieceObj, Object* parent) {
    // Sampled even for a slot that gets no piece, so that an edited sample is never left for the next caller.
    MarchingCube3By3.cell = slotCoords;
    MarchingCube3By3.UpdateSlots();
    // `Empty` has its own test, so an empty slot gets no piece whatever the pattern accepts.
    if (GetData(slotCoords) == SlotData::Empty || !Holds(slotCoords, slotData)) return nullptr;
    return Grid3By3LookupTable::CreatePiece(MarchingCube3By3.slotsArray, lookupTable.get(), errorPieceObj, parent,
                                            GetPositionFromSlotCoordinates(slotCoords));
}

}  // namespace hamletry
