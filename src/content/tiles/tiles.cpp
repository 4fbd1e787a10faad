/*
 * Registers five kinds of tile with the town. Each Kind goes through AddKind, which creates its
 * generator and sets its type, slots, placement rule and effects. AddCornerKind then adds a baked
 * table, and AddRandomKind a stock of templates. Both end by attaching a TileBounce with a
 * likeness of the tile.
 */
#include "content/tiles/tiles.h"

#include "content/tiles/corner_tiles.h"
#include "content/tiles/random_buildings.h"
#include "content/tiles/tile_bounce.h"
#include "content/town/block_types.h"
#include "content/town/feedback.h"
#include "content/town/town.h"
#include "world/tiles/marching_cubes_generator.h"
#include "world/tiles/random_building_generator.h"

namespace hamletry {
namespace {

// Filled by position in AddTiles, so the order of the fields matters.
struct Kind {
    const char* name;
    TileType type;
    SlotData slots, topCenter;
    BlockType block;
};

template <class Generator>
Generator& AddKind(Town& town, const Kind& kind) {
    const bool isStone = kind.type == TileType::Stone;
    auto& generator = town.AddGenerator<Generator>(kind.name);
    generator.tileType = kind.type;
    generator.secondaryGridSlotData = kind.slots;
    generator.topCenterSlotData = kind.topCenter;
    generator.voxelGridSlotType = kind.block;
    generator.placementRules.canBePlacedOnGround = isStone;
    generator.tileEffects = AddTileEffects(generator.Owner(), isStone ? Sounds::Stone() : Sounds::Building(), 4);
    // Dust rolls out from under a building, and spray from a quay's waterline.
    generator.tileEffects->yOffsetOnPlace = isStone ? 0.2f : -1.1f;
    return generator;
}

template <const CornerStyle& (*Style)()>
void AddCornerKind(Town& town, const Kind& kind) {
    // As a template argument, each style gets statics of its own, baked once at the first call.
    // With an ordinary parameter, the kinds would share the table of whichever style came first.
    static const auto table = BakeCornerTable(Style());
    static const Template likeness = LoneCornerTile(Style());
    auto& generator = AddKind<MarchingCubesGenerator>(town, kind);
    generator.marchingCubeLookupTable = table;
    generator.Owner().template Add<TileBounce>(generator, likeness);
}

void AddRandomKind(Town& town, void (*stock)(RandomBuildingGenerator&), const Kind& kind) {
    auto& generator = AddKind<RandomBuildingGenerator>(town, kind);
    // This has to come first: it fills `fullPiece`, which the TileBounce then takes as its
    // likeness.
    stock(generator);
    generator.Owner().Add<TileBounce>(generator, generator.fullPiece);
}

}  // namespace

void AddTiles(Town& town) {
    using enum SlotData;
    // Quays use one slot value for both `slots` and `topCenter`; the two halls share LB_Center,
    // and the last two kinds RB_Center.
    AddCornerKind<QuayStyle>(town, {"Quays", TileType::Stone, Stone_Style1, Stone_Style1, Blocks::Stone});
    AddCornerKind<TimberStyle>(town, {"Timber halls", TileType::LargeBuilding_Style1, LargeBuilding_Style1, LB_Center,
                                      Blocks::LargeBuilding1});
    AddCornerKind<BrickStyle>(
        town, {"Brick halls", TileType::LargeBuilding_Style2, LargeBuilding_Style2, LB_Center, Blocks::LargeBuilding2});
    AddRandomKind(
        town, StockWithTownHouses,
        {"Town houses", TileType::RandomBuilding_Style1, RandomBuilding_Style1, RB_Center, Blocks::RandomBuilding1});
    AddRandomKind(
        town, StockWithTowers,
        {"Towers", TileType::RandomBuilding_Style2, RandomBuilding_Style2, RB_Center, Blocks::RandomBuilding2});
}

}  // namespace hamletry
