#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/core/ordered_map.h"
#include "world/tiles/tile_generator_base.h"

namespace hamletry {

class Grid3By3SlotBase;

struct TilePlacementOperation {
    enum class OperationType { Place = 0, Remove = 1 };

    OperationType operationType;
    Int3 voxelCoords;
    Ref<TileGeneratorBase> generator;
};

/// Turns the editor's requests into base tiles, one operation at a time: by itself it starts at most one each frame,
/// and `OperateNow` starts the next one at once.
/// The registry and the bounds follow the requests: they change when an operation is queued, not when it runs.
class TilePlacementSystem : public Component {
public:
    /// In the order in which they are tried; the first is selected at the start.
    std::vector<Ref<TileGeneratorBase>> tileGeneratorsArray;
    /// Whose tile hooks are called, in this order.
    std::vector<Ref<Grid3By3SlotBase>> smallGridSystemsToUpdate;

    static inline Ref<TilePlacementSystem> Instance;
    /// The registry: the generator that owns each voxel.
    static inline OrderedMap<Int3, Ref<TileGeneratorBase>> placedTilesDict;

    /// Before anything is written.
    static inline Event<Int3> OnTilePlaceOperationStartEvent, OnTileRemoveOperationStartEvent;
    static inline Event<Int3, TileType> OnTilePlaceOperationCompleteEvent, OnTileRemoveOperationCompleteEvent;
    static inline Event<> OnTileOperationQueueCompleteEvent;

    /// A type that no generator has changes nothing.
    void SelectTileSystem(TileType type);
    TileType SelectedTileType() const { return currentGenerator->tileType; }
    /// No operation is queued or running.
    bool IsIdle() const { return tileOperationsQueue.empty() && !isRunning; }
    /// The generator of the operation that runs, or ran last.
    const TileGeneratorBase* RunningGenerator() const { return runningGenerator.Get(); }
    /// Starts the next queued operation now rather than in the next frame, unless one is running. For rebuilding a
    /// saved town, whose tiles need not wait for a frame each.
    void OperateNow() {
        if (!tileOperationsQueue.empty() && !isRunning) OperateTiles();
    }

    static bool TileExists(Int3 voxel) { return placedTilesDict.Contains(voxel); }
    /// The voxel's generator, or null.
    static TileGeneratorBase* GeneratorAt(Int3 voxel);
    static TileGeneratorBase* GetBottomNeighbour(Int3 voxel) { return GeneratorAt(voxel + Dir::Down); }
    /// `None` where there is no tile.
    static TileType GetTileType(Int3 voxel);
    /// `Empty` where there is no tile.
    static SlotData GetTileType3By3(Int3 voxel);
    static bool TileMatched(Int3 voxel, TileType type) { return TileExists(voxel) && GetTileType(voxel) == type; }
    static bool TileMatched(Int3 voxel, const TileGeneratorBase& generator) { return GeneratorAt(voxel) == &generator; }
    static bool CompareTiles(Int3 a, Int3 b) { return TileExists(a) && TileMatched(b, GetTileType(a)); }
    static int TileCount() { return static_cast<int>(placedTilesDict.size()); }
    /// The box around the low corners of all tiles. It keeps its last value when the last tile goes.
    static Bounds TileBounds() { return tileBounds; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override { placedTilesDict.Clear(); }

    void OnAddVoxel_InitiateTilePlaceOperation(Int3 voxel);
    void OnRemoveVoxel_InitiateTileRemoveOperation(Int3 voxel);
    TileGeneratorBase* GetAllowedTileSystem(Int3 voxel) const;
    void UpdateBounds(Int3 voxel, int change);
    void OperateTiles();
    void Place(Int3 voxel, TileGeneratorBase& generator);
    void Remove(Int3 voxel, TileGeneratorBase& generator);
    void FinishOperation();

    static inline Bounds tileBounds;
    std::array<std::map<int, int>, 3> tilesAlongAxis;  ///< For each axis, how many tiles have each coordinate.
    std::deque<TilePlacementOperation> tileOperationsQueue;
    bool isRunning = false;
    Ref<TileGeneratorBase> currentGenerator, runningGenerator;
};

}  // namespace hamletry
