/*
 * Queues the editor's requests and carries them out in order, each through the generator chosen
 * when it was queued. A request changes the registry at once, whereas the grids and graphics wait
 * for the operation's turn, so until then the two can differ. Running an operation means raising
 * the start event, changing the grids, calling the generator and then the small grid systems. The
 * generator must call its completion, because only that, or an exception, lets the next operation
 * start.
 */
#include "world/tiles/tile_placement_system.h"

#include "engine/core/log.h"
#include "world/placement/grid_3by3_slot_base.h"

namespace hamletry {

using OperationType = TilePlacementOperation::OperationType;

void TilePlacementSystem::OnCreate() {
    if (!Instance) Instance = this;
    // The registry and the bounds are static and outlive a system, so a new one resets them to
    // match its own empty counts.
    placedTilesDict.Clear();
    tileBounds = {};
    if (!tileGeneratorsArray.empty()) currentGenerator = tileGeneratorsArray.front();
}

void TilePlacementSystem::OnEnable() {
    Listen(LevelEditorComponent::OnAddVoxelEvent, &TilePlacementSystem::OnAddVoxel_InitiateTilePlaceOperation);
    Listen(LevelEditorComponent::OnRemoveVoxelEvent, &TilePlacementSystem::OnRemoveVoxel_InitiateTileRemoveOperation);
}

void TilePlacementSystem::OnUpdate() { OperateNow(); }

void TilePlacementSystem::SelectTileSystem(TileType type) {
    for (const auto& generator : tileGeneratorsArray)
        if (generator->tileType == type) currentGenerator = generator;
}

TileGeneratorBase* TilePlacementSystem::GeneratorAt(Int3 voxel) {
    const auto* generator = placedTilesDict.Find(voxel);
    return generator ? generator->Get() : nullptr;
}

TileType TilePlacementSystem::GetTileType(Int3 voxel) {
    const TileGeneratorBase* generator = GeneratorAt(voxel);
    return generator ? generator->tileType : TileType::None;
}

SlotData TilePlacementSystem::GetTileType3By3(Int3 voxel) {
    const TileGeneratorBase* generator = GeneratorAt(voxel);
    return generator ? generator->secondaryGridSlotData : SlotData::Empty;
}

TileGeneratorBase* TilePlacementSystem::GetAllowedTileSystem(Int3 voxel) const {
    // From y 1 upwards every generator can place, so the search below matters only on lower
    // levels, or when no generator is selected.
    if (currentGenerator && currentGenerator->CanPlace(voxel)) return currentGenerator.Get();
    for (const auto& generator : tileGeneratorsArray)
        if (generator->CanPlace(voxel)) return generator.Get();
    Log::Info("No Compatible Tile System Found!");
    return nullptr;
}

void TilePlacementSystem::OnAddVoxel_InitiateTilePlaceOperation(Int3 voxel) {
    if (TileExists(voxel)) return;
    TileGeneratorBase* allowedGenerator = GetAllowedTileSystem(voxel);
    if (!allowedGenerator) return LevelEditorComponent::Instance->WithdrawTile(voxel);
    tileOperationsQueue.push_back({OperationType::Place, voxel, allowedGenerator});
    placedTilesDict[voxel] = allowedGenerator;
    UpdateBounds(voxel, +1);
}

void TilePlacementSystem::OnRemoveVoxel_InitiateTileRemoveOperation(Int3 voxel) {
    if (!TileExists(voxel)) return;
    // Reads the owner before the registry forgets it; when the operation runs, the voxel may
    // already belong to another generator.
    tileOperationsQueue.push_back({OperationType::Remove, voxel, GeneratorAt(voxel)});
    placedTilesDict.Remove(voxel);
    UpdateBounds(voxel, -1);
}

void TilePlacementSystem::UpdateBounds(Int3 voxel, int change) {
    for (int axis = 0; axis < 3; ++axis) {
        auto& counts = tilesAlongAxis[axis];
        // With tiles at x 5, 5 and 6 the counts are two for 5 and one for 6. Removing the last
        // drops the key 6, so the maximum falls back to 5 without a search through the tiles.
        if ((counts[voxel[axis]] += change) == 0) counts.erase(voxel[axis]);
        if (counts.empty()) continue;
        tileBounds.min[axis] = static_cast<float>(counts.begin()->first) * LevelEditorComponent::TileSize[axis];
        tileBounds.max[axis] = static_cast<float>(counts.rbegin()->first) * LevelEditorComponent::TileSize[axis];
    }
}

void TilePlacementSystem::OperateTiles() {
    const TilePlacementOperation operation = tileOperationsQueue.front();
    tileOperationsQueue.pop_front();
    // Set before the generator is called: a completion that comes within the call clears it, and
    // setting it afterwards would block the queue.
    isRunning = true;
    runningGenerator = operation.generator;
    try {
        if (operation.operationType == OperationType::Place)
            Place(operation.voxelCoords, *operation.generator);
        else
            Remove(operation.voxelCoords, *operation.generator);
    } catch (...) {
        // One failed operation must not hold up every later edit.
        isRunning = false;
        throw;
    }
    Grid3By3::UpdateAllSystems();
}

void TilePlacementSystem::Place(Int3 voxel, TileGeneratorBase& generator) {
    OnTilePlaceOperationStartEvent.Raise(voxel);
    generator.AddDataToGrids(voxel);
    generator.PlaceTile(voxel, [this, voxel, &generator] {
        Guarded([&] { OnTilePlaceOperationCompleteEvent.Raise(voxel, generator.tileType); });
        Guarded([&] { generator.OnTilePlacedEvent.Raise(voxel); });
        FinishOperation();
    });
    // A generator that completes later has not raised the complete events yet when these hooks
    // run, but the voxel's grid data is written.
    for (const auto& system : smallGridSystemsToUpdate)
        system->TilePlacementSystem_OnTilePlaced(voxel, generator.tileType);
}

void TilePlacementSystem::Remove(Int3 voxel, TileGeneratorBase& generator) {
    OnTileRemoveOperationStartEvent.Raise(voxel);
    TileGeneratorBase::RemoveDataFromGrids(voxel);
    generator.RemoveTile(voxel, [this, voxel, &generator] {
        Guarded([&] { OnTileRemoveOperationCompleteEvent.Raise(voxel, generator.tileType); });
        Guarded([&] { generator.OnTileRemovedEvent.Raise(voxel); });
        FinishOperation();
    });
    for (const auto& system : smallGridSystemsToUpdate)
        system->TilePlacementSystem_OnTileRemoved(voxel, generator.tileType);
}

void TilePlacementSystem::FinishOperation() {
    isRunning = false;
    // Listeners of the complete events may have queued new edits; the queue is then not complete,
    // and this event waits.
    if (tileOperationsQueue.empty()) OnTileOperationQueueCompleteEvent.Raise();
}

}  // namespace hamletry
