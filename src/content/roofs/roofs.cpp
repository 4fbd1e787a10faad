/*
 * Sets up one roof system for each kind of building. A kind brings its target block, its table of
 * single roofs and its wide roof piece, while the block types for the roofs themselves are the
 * same in all systems. Each system gets one creator for single and one for wide roofs, and both
 * point back to it.
 */
#include "content/roofs/roofs.h"

#include "addons/roofs/double_roof_creator.h"
#include "addons/roofs/roof_addon_system.h"
#include "addons/roofs/single_roof_creator.h"
#include "content/roofs/roof_models.h"
#include "content/roofs/roof_pieces.h"
#include "content/town/block_types.h"
#include "content/town/feedback.h"
#include "content/town/town.h"

namespace hamletry {
namespace {

struct RoofKind {
    const char* name;
    BlockType building;
    BlockTablePtr singleRoofs;
    // Left default-made for town houses and spires.
    Template doubleRoofPiece;
};

RoofKind LargeBuildingRoofs(const char* name, BlockType building, const RoofFamily& family) {
    return {name, building, SingleRoofTable(family.narrow), DoubleRoofPiece(family.wide)};
}

void AddRoofSystem(Town& town, const RoofKind& kind) {
    auto& roofs = town.AddSystem<RoofAddonSystem>(kind.name);
    roofs.targetBuildingData = kind.building;
    roofs.singleRoofData = Blocks::SingleRoof;
    roofs.slopeRoofData = Blocks::SlopeRoof;
    roofs.doubleRoofData = Blocks::DoubleRoof;
    roofs.emptyData = Blocks::Empty;
    roofs.anyRandomBuilding = Blocks::AnyRandomBuilding;
    roofs.anyBuildingOrStoneData = Blocks::AnyTile;
    roofs.anyRoofData = Blocks::AnyRoof;
    roofs.lookupTable = kind.singleRoofs;
    // The wide roof piece carries an offset of its own, 1.5 upwards, so look at both before
    // changing either.
    roofs.graphicsPositionOffset.y = -1.5f;
    // A roof springs up at its full width, so that no gap opens between its pieces.
    roofs.graphicsEffects = AddBounce(roofs.Owner());
    roofs.graphicsEffects->removeScale = {1, 0.2f, 1};
    // No random delay, so neighbouring pieces spring up together.
    roofs.graphicsEffects->randomStartDelay = {0, 0};

    roofs.singleRoofCreator = roofs.Owner().Add<SingleRoofCreator>();
    roofs.singleRoofCreator->roofPlacementSystem = roofs;
    // Has a child object of its own, while the single roof creator sits on the system's object.
    roofs.doubleRoofCreator = roofs.Owner().AddChild("Double roofs").Add<DoubleRoofCreator>();
    roofs.doubleRoofCreator->roofPlacementSystem = roofs;
    roofs.doubleRoofCreator->doubleRoofGraphicalPiece = kind.doubleRoofPiece;
}

}  // namespace

void AddRoofs(Town& town) {
    // Made on the first call and kept, so later calls use the same tables.
    static const RoofKind kinds[] = {LargeBuildingRoofs("Terracotta roofs", Blocks::LargeBuilding1, TerracottaRoofs()),
                                     LargeBuildingRoofs("Slate roofs", Blocks::LargeBuilding2, SlateRoofs()),
                                     {"Town house roofs", Blocks::RandomBuilding1, TownHouseRoofTable()},
                                     {"Spires", Blocks::RandomBuilding2, SpireTable()}};
    for (const RoofKind& kind : kinds) AddRoofSystem(town, kind);
}

}  // namespace hamletry
