#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "world/grids/slot_data.h"
#include "world/grids/voxel_grid_slot_type_so.h"
#include "world/tiles/tile_type.h"

namespace hamletry {

class TileEffects;

struct NeighborRules {
    bool canBePlacedOnGround = false;
};

/// Builds the graphics of one kind of base tile, and owns what that kind writes into the two grids.
class TileGeneratorBase : public Component {
public:
    using Completion = std::function<void()>;

    TileType tileType = TileType::None;
    SlotData secondaryGridSlotData = SlotData::Empty, topCenterSlotData = SlotData::Empty;
    BlockType voxelGridSlotType = nullptr;
    NeighborRules placementRules;
    Ref<TileEffects> tileEffects;  ///< Optional.

    /// After an operation of this generator has completed.
    Event<Int3> OnTilePlacedEvent, OnTileRemovedEvent;

    virtual void PlaceTile(Int3 coords, Completion OnComplete) = 0;
    virtual void RemoveTile(Int3 coords, Completion OnComplete) = 0;
    bool CanPlace(Int3 voxelCoords) const { return voxelCoords.y >= 1 || placementRules.canBePlacedOnGround; }

    void AddDataToGrids(Int3 voxel) const;
    static void RemoveDataFromGrids(Int3 voxel);

protected:
    /// Makes the graphics parent. An override calls it first.
    void OnCreate() override { graphicsParent = Owner().AddChild("Graphics Parent"); }

    Ref<Object> graphicsParent;
};

}  // namespace hamletry
