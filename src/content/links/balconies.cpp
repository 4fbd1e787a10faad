#include <algorithm>
#include <map>

#include "content/kit/kit.h"
#include "content/links/balcony_models.h"
#include "content/links/link_kit.h"
#include "content/links/links.h"
#include "content/town/feedback.h"
#include "content/town/town.h"
#include "placement/links/balcony_placement_system.h"

namespace hamletry {
namespace {

using BalconyModels::DeckHeight;
using BalconyModels::Edge;
using BalconyModels::Edges;
using enum SlotData;

const Int3 SidesClockwise[] = {Dir::Forward, Dir::Right, Dir::Back, Dir::Left};

/// What lies beyond one side of a balcony, on its level and the one below, and the edge that goes with it.
struct Beyond {
    SlotKinds level, below;
    Edge edge;
};

/// Exactly one of these fits any side.
std::array<Beyond, 4> WhatLiesBeyond() {
    const SlotKinds ledges{Balcony, AnyLadder}, footings{AnyBuildingOrStone, Bridge, Stairs, AnyLadder};
    const SlotKinds air = AllBut({AnyBuildingOrStone, AnyDecoration, Balcony, AnyLadder});
    return {{{WallKinds, {Ignore}, Edge::Wall},
             {ledges, {Ignore}, Edge::Open},
             {air, footings, Edge::Open},
             {air, AllBut(footings), Edge::Rail}}};
}

Template::Builder BalconyBuilder(const Edges& edges) {
    std::vector<Int3> openSides;
    for (int side = 0; side < 4; ++side)
        if (edges[side] == Edge::Open || edges[side] == Edge::Terrace) openSides.push_back(SidesClockwise[side]);
    Walkway deck{WaysAcross(openSides), Balcony, {0, DeckHeight, 0}, 1};
    return [deck, mesh = BuildOnSlotFloor(BalconyModels::Balcony(edges))](Object& piece) {
        Show(piece, mesh, 0);
        AddWalkway(piece, Vec3(0), deck);
        AddGround(piece, {{-0.5f, -0.6f, -0.5f}, {0.5f, DeckHeight - 0.5f, 0.5f}});
    };
}

/// Of the four turns of a choice of sides, only one needs a piece.
bool IsFirstOfItsTurns(const std::array<int, 4>& choice) {
    std::array<int, 4> turned = choice;
    for (int turn = 1; turn < 4; ++turn) {
        std::ranges::rotate(turned, turned.begin() + 1);
        if (turned < choice) return false;
    }
    return true;
}

void RequireBeyond(PatternOf<SlotData>& pattern, Int3 side, const Beyond& beyond) {
    Require(pattern, side, beyond.level);
    Require(pattern, side + Dir::Down, beyond.below);
}

/// A ledge that ends next to a terrace reaches one slot past the end of its wall, and turns onto it.
Template TurnOntoTerrace(const Beyond& left) {
    const SlotLegend legend({{'B', {Balcony}}, {'T', {AnyBuildingOrStone}}, {'f', {Empty, Fence, Vegetation}}});
    // clang-format off
    auto pattern = legend.Levels({.level = {"? ? ?",
                                            "? B .",
                                            "? T f"}, .below = {"? ? ?",
                                                                "? ? .",
                                                                "? ? T"}});
    // clang-format on
    RequireBeyond(pattern, Dir::Left, left);
    const auto ledge = BalconyBuilder({Edge::Rail, Edge::Open, Edge::Wall, left.edge});
    const auto turn = BalconyBuilder({Edge::Rail, Edge::Rail, Edge::Terrace, Edge::Open});
    const auto build = [=](Object& piece) {
        ledge(piece);
        turn(piece.AddChild("Turn", Axis::Right));
    };
    return Piece("Balcony onto a terrace", build, pattern);
}

/// After the turns, one piece for each way in which the four sides can be surrounded.
SlotTablePtr BalconyTable() {
    const auto beyond = WhatLiesBeyond();
    std::map<Edges, Template::Builder> builders;
    std::vector<Template> pieces;
    std::ranges::transform(beyond, std::back_inserter(pieces), TurnOntoTerrace);
    for (int code = 0; code < 256; ++code) {
        const std::array choice{code & 3, code >> 2 & 3, code >> 4 & 3, code >> 6};
        if (!IsFirstOfItsTurns(choice)) continue;
        PatternOf<SlotData> pattern = PatternAround(Balcony);
        Edges edges;
        for (int side = 0; side < 4; ++side) {
            RequireBeyond(pattern, SidesClockwise[side], beyond[choice[side]]);
            edges[side] = beyond[choice[side]].edge;
        }
        if (!builders.contains(edges)) builders[edges] = BalconyBuilder(edges);
        pieces.push_back(Piece("Balcony", builders[edges], pattern, Unmirrored));
    }
    return SlotTable(pieces);
}

}  // namespace

void AddBalconies(Town& town) {
    static const SlotTablePtr table = BalconyTable();
    static const MeshPtr ghost =
        MarkerGhost(Slab({-0.48f, -0.15f, -0.48f}, {0.48f, 0.13f, 0.48f}, {}, 0.05f), {0, -0.5f, 0});
    auto& balconies = town.AddSystem<BalconyPlacementSystem>("Balconies");
    balconies.thisSlotPossibilities = {Empty, Balcony};
    // Not stairs: a deck right above them would leave no headroom.
    balconies.compatibleDownNeighbours = {Empty, AnyLadder, Bridge};
    balconies.lookupTable = table;
    balconies.tileEffects = AddTileEffects(balconies.Owner(), Sounds::Balcony());
    balconies.graphicsEffects = AddBounce(balconies.Owner());
    for (int i = 0; i < 3; ++i) AddHighlighter(balconies, balconies.Owner(), ghost);
}

}  // namespace hamletry
