/*
 * Builds a lookup table of pieces for each of three road kinds and hands them to the town's road
 * placement system. RoadTable pairs eight neighbourhood shapes with five seeded models each and
 * turns them into meshes at once, so a placed piece only has to pick a finished one. AddRoads then
 * sets which slots may take a road, what must lie beneath it and how the tool responds.
 */
#include "content/roads/roads.h"

#include "content/kit/show.h"
#include "content/navigation/nav_kit.h"
#include "content/roads/road_models.h"
#include "content/town/feedback.h"
#include "content/town/pieces.h"
#include "content/town/town.h"
#include "placement/roads/road_placement_system.h"

namespace hamletry {
namespace {

using enum SlotData;
using RoadModels::Exits;

// Pattern and exits are written for the same orientation, forward first, but need not agree. A
// road to a door or a link has a road only behind it, yet keeps its forward exit so that it runs
// right up to the edge.
struct Shape {
    const char* name;
    SlotLegend::Storeys pattern;
    Exits exits;
};

constexpr Exits Through{true, false, true, false};

// clang-format off
const Shape Shapes[] = {
    {"crossing",  {.level = {"? R ?", "R @ R", "? R ?"}}, {true, true, true, true}},
    {"fork",      {.level = {"? R ?", ". @ R", "? R ?"}}, {true, true, true, false}},
    {"straight",  {.level = {"? R ?", ". @ .", "? R ?"}}, Through},
    {"bend",      {.level = {"? R ?", ". @ R", "? . ?"}}, {true, true, false, false}},
    {"to a door", {.level = {"? D ?", ". @ .", "? R ?"}}, Through},
    {"to a link", {.level = {"? . ?", ". @ .", "? R ?"},
                   .below = {"? L ?", "? ? ?", "? ? ?"}}, Through},
    {"end",       {.level = {"? R ?", ". @ .", "? . ?"}}, {true, false, false, false}},
    {"patch",     {.level = {"? ? ?", "? @ ?", "? ? ?"}}, {}},
};
// clang-format on

SlotTablePtr RoadTable(const char* name, SlotData kind, Model (*model)(Exits, int seed), float height) {
    // The middle must be the table's own kind, while a neighbour may be any road, so a track runs
    // on into a plaza.
    const SlotLegend legend({{'@', {kind}},
                             {'R', {AnyRoad}},
                             {'.', AllBut({AnyRoad})},
                             {'D', {Door_Decoration}},
                             {'L', {Bridge, AnyLadder}}});
    // The meshes of a shape sit behind a shared pointer, so copies of its build function share
    // them.
    std::vector<Template> pieces;
    for (const Shape& shape : Shapes) {
        const auto looks = std::make_shared<std::vector<MeshPtr>>();
        for (int seed = 1; seed <= 5; ++seed) looks->push_back(model(shape.exits, seed).Build());
        const auto build = [looks, height](Object& piece) {
            Material flat = TownMaterial();
            flat.castsShadows = false;
            ShowOneOf(piece, looks).SetMaterial(flat);
            AddGround(piece, {{-0.5f, -0.1f, -0.5f}, {0.5f, height, 0.5f}});
        };
        pieces.push_back(
            Piece(fmt::format("{} {}", name, shape.name), build, legend.Levels(shape.pattern), Unmirrored));
    }
    return SlotTable(std::move(pieces));
}

}  // namespace

// The tables are static: the first call builds 3 x 8 x 5 = 120 models, and later calls reuse them.
void AddRoads(Town& town) {
    static const SlotTablePtr rural = RoadTable("Track", Road_Rural, RoadModels::Track, RoadModels::TrackHeight);
    static const SlotTablePtr toDoors =
        RoadTable("Stepping stones", Road_Private, RoadModels::SteppingStones, RoadModels::SteppingStoneHeight);
    static const SlotTablePtr plaza = RoadTable("Plaza", Road_Plaza, RoadModels::Paving, RoadModels::PavingHeight);

    auto& roads = town.AddSystem<RoadPlacementSystem>("Roads");
    roads.thisData = AnyRoad;
    roads.thisSlotPossibilities = {Empty, AnyRoad, Vegetation, Column, Stairs, SmallProps};
    roads.compatibleDownNeighbours = {AnyStone};
    roads.ruralRoadLookup = rural;
    roads.privateRoadLookup = toDoors;
    roads.plazaRoadLookup = plaza;
    // The models have the ground at y 0, hence the half unit down.
    roads.graphicsPositionOffset = {0, -0.5f, 0};
    roads.tileEffects = AddTileEffects(roads.Owner(), Sounds::Road());
    roads.graphicsEffects = AddBounce(roads.Owner());
    AddHighlighter(roads, roads.Owner(), VoxelMarker());
    roads.highlightsPositionOffset = {0, -1.36f, 0};
}

}  // namespace hamletry
