/*
 * Gives each kind of block one constant object that lives for the whole run, and hands out only
 * its address as a `BlockType`. Concrete kinds are what voxels hold, while the `Any` objects list
 * the addresses of the concrete kinds they stand for. Two functions gather the concrete kinds into
 * lists, one for save files and a longer one for everything a voxel can hold.
 */
#include "content/town/block_types.h"

namespace hamletry::Blocks {
namespace {

VoxelGridSlotTypeSO Filling(const char* name, std::uint32_t overlayColor) {
    // A little larger than a voxel, so that the outline is not hidden inside the tile.
    return {.name = name, .enableDebug = true, .debugColor = Color::Hex(overlayColor), .debugGizmosSize = 3.1f};
}

// Neither has an overlay, and `ignore` alone sets `ignoreSlot`.
const VoxelGridSlotTypeSO empty{"Empty"}, ignore{.name = "Ignore", .ignoreSlot = true};
const auto stone = Filling("Stone", 0x404858);
const auto large1 = Filling("LargeBuilding1", 0xF2C84B), large2 = Filling("LargeBuilding2", 0xE08A3C);
const auto random1 = Filling("RandomBuilding1", 0xEE8FA6), random2 = Filling("RandomBuilding2", 0xA678D0);
const auto forest = Filling("Forest", 0x3F9A42), pond = Filling("Pond", 0x3F6FD8), river = Filling("River", 0x5FD0E8);
const auto singleRoof = Filling("SingleRoof", 0xD83A2A), slopeRoof = Filling("SlopeRoof", 0xF0806A);
const auto doubleRoof = Filling("DoubleRoof", 0x8A1F1A);
const VoxelGridSlotTypeSO anyLarge{"AnyLargeBuilding", {&large1, &large2}};
const VoxelGridSlotTypeSO anyRandom{"AnyRandomBuilding", {&random1, &random2}};
const VoxelGridSlotTypeSO anyBuilding{"AnyBuilding", {&large1, &large2, &random1, &random2}};
// A new concrete kind joins no pattern by itself. Forest, for one, is in `anyVegetation` but not
// here.
const VoxelGridSlotTypeSO anyTile{"AnyTile", {&stone, &large1, &large2, &random1, &random2}};
const VoxelGridSlotTypeSO anyRoof{"AnyRoof", {&singleRoof, &slopeRoof, &doubleRoof}};
const VoxelGridSlotTypeSO anyVegetation{"AnyVegetation", {&forest, &pond, &river}};

}  // namespace

const BlockType Empty = &empty, Ignore = &ignore;
const BlockType Stone = &stone, LargeBuilding1 = &large1, LargeBuilding2 = &large2;
const BlockType RandomBuilding1 = &random1, RandomBuilding2 = &random2;
const BlockType Forest = &forest, Pond = &pond, River = &river;
const BlockType SingleRoof = &singleRoof, SlopeRoof = &slopeRoof, DoubleRoof = &doubleRoof;
const BlockType AnyLargeBuilding = &anyLarge, AnyRandomBuilding = &anyRandom, AnyBuilding = &anyBuilding;
const BlockType AnyTile = &anyTile, AnyRoof = &anyRoof, AnyVegetation = &anyVegetation;

// The order is the saved index: Stone is 0 and Forest is 5, so a new type must follow Forest.
BlockTypes Saved() { return {Stone, LargeBuilding1, LargeBuilding2, RandomBuilding1, RandomBuilding2, Forest}; }

BlockTypes All() {
    BlockTypes all = Saved();
    // Six saved types and these six make twelve. `Ignore` and the `Any` patterns stay out, so
    // `AllBlocksBut` can never return them.
    all.insert(all.end(), {Empty, Pond, River, SingleRoof, SlopeRoof, DoubleRoof});
    return all;
}

}  // namespace hamletry::Blocks
