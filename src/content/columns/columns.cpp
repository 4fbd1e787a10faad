/*
 * Gives each tile generator a system that picks column pieces by what lies above and below a slot.
 * ColumnTable pairs every foot with every head, ColumnPiece turns a pair into one mesh with its
 * pattern, and TableFor chooses the look by tile type.
 */
#include "content/columns/columns.h"

#include "addons/columns/column_addon_system.h"
#include "content/columns/column_models.h"
#include "content/kit/show.h"
#include "content/navigation/nav_kit.h"
#include "content/town/feedback.h"
#include "content/town/pieces.h"
#include "content/town/town.h"

namespace hamletry {

using enum SlotData;

namespace {

/// What a piece has at one of its ends, and what it finds there. A plaza or a stair may have taken the next slot of
/// the column, which then runs on through it.
struct End {
    // What the slot beyond this end must hold for the piece to fit.
    SlotKinds next;
    Model model;
    std::optional<Vec3> floorSlot;  ///< Where a foot is in people's way.
};

// Only the slots straight below and above count. The mesh is built once here, and the pieces made
// from the template show that one.
Template ColumnPiece(const End& foot, const Model& shaft, const End& head) {
    const SlotLegend legend({{'F', foot.next}, {'H', head.next}});
    const auto pattern = legend.Levels({.above = {"? ? ?", "? H ?", "? ? ?"}, .below = {"? ? ?", "? F ?", "? ? ?"}});
    const auto build = [mesh = (foot.model + shaft + head.model).Build(), floorSlot = foot.floorSlot](Object& piece) {
        Show(piece, mesh, 0);
        if (floorSlot) AddObstacle(piece, *floorSlot);
    };
    return Piece("Column", build, pattern, Unturned);
}

SlotTablePtr ColumnTable(const ColumnParts& parts) {
    // On a column the shaft just continues. Over stairs it reaches one slot further down, and over
    // a road the base goes down with it, so the obstacle moves to the lower slot too.
    const End feet[] = {{{Column}},
                        {{Stairs}, parts.shaft.At(Axis::Down)},
                        {{AnyRoad}, (parts.base + parts.shaft).At(Axis::Down), Axis::Down},
                        {{Ignore}, parts.base, Vec3(0)}};
    // A capital would cut the shaft in two below another column or a stair, so there it is left
    // out.
    const End heads[] = {{{Column, Stairs}}, {{Ignore}, parts.capital}};
    std::vector<Template> pieces;
    for (const End& foot : feet)
        for (const End& head : heads) pieces.push_back(ColumnPiece(foot, parts.shaft, head));
    return SlotTable(std::move(pieces));
}

SlotTablePtr TableFor(TileType type) {
    // The first call builds all three tables, and generators of the same look then share one.
    static const SlotTablePtr piers = ColumnTable(QuayPier()), posts = ColumnTable(TimberPost()),
                              columns = ColumnTable(RoundColumn());
    switch (type) {
        case TileType::Stone: return piers;
        case TileType::LargeBuilding_Style1:
        case TileType::RandomBuilding_Style1: return posts;
        default: return columns;
    }
}

}  // namespace

void AddColumns(Town& town) {
    for (const Ref<TileGeneratorBase>& generator : town.tiles.tileGeneratorsArray) {
        auto& columns = town.AddSystem<ColumnAddonSystem>(generator->Owner().name + " columns");
        columns.tileGenerator = generator;
        columns.thisSlotPossibilities = {Empty, Column, Vegetation, LargeProp, Fence, SmallProps, Balcony, AnyLadder};
        columns.lookupTable = TableFor(generator->tileType);
        columns.graphicsParent = columns.Owner();
        columns.graphicsEffects = AddBounce(columns.Owner());
    }
}

}  // namespace hamletry
