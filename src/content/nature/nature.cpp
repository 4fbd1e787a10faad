/*
 * Sets up the one placement system that handles forest, ponds and rivers: its table of pieces, the
 * blocks it reads and writes, its effects and its highlighters. Water pieces and the forest piece
 * share a single table, which is built once and kept for later calls.
 */
#include "content/nature/nature.h"

#include "content/kit/kit.h"
#include "content/nature/forest_piece.h"
#include "content/nature/water_pieces.h"
#include "content/town/block_types.h"
#include "content/town/feedback.h"
#include "content/town/pieces.h"
#include "content/town/town.h"
#include "placement/nature/natural_props_placement_system.h"

namespace hamletry {
namespace {

BlockTablePtr NatureTable() {
    std::vector<Template> pieces = WaterPieces();
    // The forest piece accepts any neighbourhood, so it goes in last, where it can't be met before
    // a water piece.
    pieces.push_back(ForestPiece());
    return BlockTable(std::move(pieces));
}

}  // namespace

void AddNaturalProps(Town& town) {
    static const BlockTablePtr table = NatureTable();

    auto& nature = town.AddSystem<NaturalPropsPlacementSystem>("Natural props");
    nature.ignoreData = Blocks::Ignore;
    nature.anyLargePropData = Blocks::AnyVegetation;
    nature.forestData = Blocks::Forest;
    nature.pondData = Blocks::Pond;
    nature.riverData = Blocks::River;
    nature.stoneData = Blocks::Stone;
    nature.thisSlotPossibilities = {Blocks::Empty, Blocks::AnyVegetation};
    nature.compatibleDownNeighbors = {Blocks::Stone};
    nature.lookupTable = table;
    // A voxel is 3 high and the pieces have their origin on the ground, so they go down by half a
    // voxel.
    nature.graphicsPositionOffset = {0, -1.5f, 0};
    nature.tileEffects = AddTileEffects(nature.Owner(), Sounds::Forest());
    // Both puffs are written through the pointer set just above, so the tile effects must be added
    // first.
    nature.tileEffects->particleEffectOnPlaceTemplate = Puff(2.4f, Color::Hex(0xCFE6A0));
    nature.tileEffects->particleEffectOnRemoveTemplate = Puff(2.4f, Color::Hex(0xA5C77A));
    nature.graphicsEffects = AddBounce(nature.Owner());
    AddHighlighter(nature, nature.Owner(), VoxelMarker());
    // A tree standing in the frame says which voxel the wood takes, also from afar.
    static const MeshPtr tree =
        MarkerGhost(Cone(0.75f, 1.7f, 7, Color()).At({0, 0.45f, 0}) + Cylinder(0.14f, 0.5f, 5, Color()));
    AddHighlighter(nature, nature.Owner(), tree);
    // This is 0.22 above the level of the graphics, which keeps the marker clear of the ground.
    nature.highlightsPositionOffset = {0, -1.28f, 0};
}

}  // namespace hamletry
