/*
 * Turns the stair models into the pieces of one lookup table and registers the tool that places
 * them. Every piece joins a model, a Passage that tells how feet cross it, and a pattern of the
 * slots around it; StairPiece binds the three, while OnTop and the landing functions prepare the
 * cases where people walk a level higher. The patterns overlap, so the order of the table is part
 * of its meaning. AddStairs hands the table to the placement system, along with one ghost for each
 * slot of a flight.
 */
#include "content/kit/kit.h"
#include "content/links/link_kit.h"
#include "content/links/links.h"
#include "content/links/stair_models.h"
#include "content/town/block_types.h"
#include "content/town/feedback.h"
#include "content/town/town.h"
#include "placement/links/stair_placement_system.h"

namespace hamletry {
namespace {

using namespace StairModels;
using enum NavDirection;

/// How a slot of a flight is walked.
struct Passage {
    NavDirections directions;
    bool onTop = false;           ///< In the slot above, level with the floors next to it.
    std::vector<Vec3> obstacles;  ///< Floor slots without headroom.
    NavDirections ahead;          ///< Of a second slot, in front of the first.
};

Template StairPiece(std::string name, const Winder& winder, const Passage& passage,
                    const PatternOf<SlotData>& pattern) {
    // A walkway on top belongs to the slot above, but the tread is measured from the piece's own
    // slot. Taking the same offset off again keeps the feet at the same place in the world.
    const Vec3 slot = passage.onTop ? Axis::Up : Vec3(0);
    const Walkway walkway{passage.directions, SlotData::Stairs, winder.tread - slot, 2};
    // Everything is captured by value, because the winder and the passage are usually temporaries
    // of the caller. Both meshes are made here, once per template, and not each time a piece is
    // built.
    const auto build = [=, flame = winder.flame, mesh = BuildOnSlotFloor(winder.model),
                        ramp = BuildOnSlotFloor(winder.ramp)](Object& piece) {
        MeshRenderer& renderer = Show(piece, mesh, 0);
        if (flame) LightLantern(renderer, *flame);
        AddSlope(piece, ramp);
        AddWalkway(piece, slot, walkway);
        // The second slot shares height, kind and priority with the first. For a passage on top it
        // lies at (0, 1, 1), seen from the piece.
        if (!passage.ahead.empty())
            AddWalkway(piece, slot + Axis::Forward, {passage.ahead, walkway.kind, walkway.feet, walkway.priority});
        for (Vec3 obstacle : passage.obstacles) AddObstacle(piece, obstacle);
    };
    // A mirrored piece would wind to the left and no longer fit its neighbours.
    return Piece(std::move(name), build, pattern, Unmirrored);
}

// Ways for a slot whose floor is level with the top of its voxel. The way back down starts in the
// slot above: from (0, 1, 0), DiagonalDownBack leads to (0, 0, -1), the slot of the flight that
// comes before.
Passage OnTop(const std::vector<Int3>& openSides) {
    Passage passage{WaysAcross(openSides), true};
    passage.directions.push_back(DiagonalDownBack);
    return passage;
}

// Each flag sets three things that must agree: the opening in the model, the way across, and the
// neighbour that the pattern asks for. With neither flag the landing can only be left the way it
// was reached.
Template LandingPiece(bool openLeft, bool openForward) {
    PatternOf<SlotData> pattern = PatternAround(SlotData::Stairs);
    Require(pattern, Dir::Back, {SlotData::Stairs});
    std::vector<Int3> openSides;
    if (openLeft) {
        Require(pattern, Dir::Left, {SlotData::AnyBuildingOrStone});
        openSides.push_back(Dir::Left);
    }
    if (openForward) {
        // The landing is walked one level up, so what it opens onto in front is sought there too.
        // The tile on the left is sought on the piece's own level, since people step onto its top.
        Require(pattern, Dir::Forward + Dir::Up, {SlotData::Balcony, SlotData::AnyLadder});
        openSides.push_back(Dir::Forward);
    }
    return StairPiece("Stair landing", Landing(openLeft, openForward), OnTop(openSides), pattern);
}

/// The side of the next flight bars the way out, so the landing leads on to that flight's foot.
Template LandingBesideAFlight() {
    PatternOf<SlotData> pattern = PatternAround(SlotData::Stairs);
    // Behind is the flight that ends here. The two upper slots on the left belong to the next
    // flight, and the farther one is what the second slot of the landing opens onto.
    for (Int3 offset : {Dir::Back, Dir::Left + Dir::Up, Dir::Left + Dir::Up + Dir::Forward})
        Require(pattern, offset, {SlotData::Stairs});
    Passage passage = OnTop({Dir::Forward});
    // Back joins the second slot to the first, and Left leads to the foot of the next flight.
    passage.ahead = WaysAcross({Dir::Back, Dir::Left});
    return StairPiece("Long stair landing", LongLanding(), passage, pattern);
}

/// Flights on neighbouring terraces touch each other. In this order no piece mistakes another flight for its own.
SlotTablePtr StairTable() {
    // Where one pattern contains another, the stricter one must come first. The foot side asks for
    // all that the plain side does and for a tile below; the side with an exit adds a tile on its
    // left and room above that. Behind the plain side neither would get its turn. The fragment
    // asks for nothing but stairs in its own slot, so it comes last, and it has no ways at all.
    const SlotLegend stairs(
        {{'S', {SlotData::Stairs}},
         {'T', {SlotData::AnyBuildingOrStone}},
         {'o', AllBut({SlotData::AnyBuildingOrStone, SlotData::Wall_Decoration, SlotData::Window_Decoration})}});
    // A side slot is entered from the corner behind it on the same level and left for the next
    // corner, one up and one forward. In the patterns the front row is written first, so the two S
    // above are that corner and, to its right, the side that follows.
    const NavDirections onward{Back, DiagonalUpForward};
    // The flight winds to the right, so the middle of the voxel lies on that side of a side slot.
    const Vec3 newel = Axis::Right;
    // clang-format off
    return SlotTable({
        StairPiece("Stair foot side", FootSide(), {.directions = onward, .obstacles = {newel, Axis::Forward}},
                   stairs.Levels({.above = {"? S S",
                                            "? ? ?",
                                            "? ? ?"}, .level = {"? ? ?",
                                                                "? S ?",
                                                                "? S ?"}, .below = {"? ? ?",
                                                                                    "? T ?",
                                                                                    "? ? ?"}})),
        StairPiece("Stair side with exit", SideWithExit(), OnTop({Dir::Left, Dir::Forward}),
                   stairs.Levels({.above = {"? S S",
                                            "o ? ?",
                                            "? ? ?"}, .level = {"? ? ?",
                                                                "T S ?",
                                                                "? S ?"}})),
        StairPiece("Stair side", Side(), {onward},
                   stairs.Levels({.above = {"? S S",
                                            "? ? ?",
                                            "? ? ?"}, .level = {"? ? ?",
                                                                "? S ?",
                                                                "? S ?"}})),
        StairPiece("Stair foot corner", FootCorner(), {Ways::Level()},
                   stairs.Levels({.level = {"? S ?",
                                            "? S ?",
                                            "? ? ?"}, .below = {"? ? ?",
                                                                "? T ?",
                                                                "? ? ?"}})),
        StairPiece("Stair corner", Corner(), {{Forward, DiagonalUpForward, Right, DiagonalDownRight}},
                   stairs.Levels({.level = {"? S ?",
                                            "? S ?",
                                            "? ? ?"}, .below = {"? ? ?",
                                                                "? ? S",
                                                                "? ? ?"}})),
        LandingBesideAFlight(),
        LandingPiece(true, true),
        LandingPiece(true, false),
        LandingPiece(false, true),
        LandingPiece(false, false),
        StairPiece("Stair fragment", Corner(), {}, PatternAround(SlotData::Stairs)),
    });
    // clang-format on
}

/// For the slots of the base pattern, in its order. A hair above the treads, so that it also shows on a built flight.
std::vector<MeshPtr> FlightGhosts() {
    // The order has to match the slots of the base pattern, because AddStairs adds the
    // highlighters in this same order. Each yaw turns a model from its own forward to the way the
    // flight runs in that slot.
    const std::pair<Winder, float> winders[] = {
        {Side(), 90}, {Landing(true, false), 180}, {FootSide(), 0}, {Corner(), 180}, {Corner(), 90}, {FootCorner(), 0}};
    std::vector<MeshPtr> ghosts;
    for (const auto& [winder, yaw] : winders)
        ghosts.push_back(BuildOnSlotFloor(AsMarker(winder.model).Turned(yaw).At({0, 0.02f, 0})));
    return ghosts;
}

}  // namespace

void AddStairs(Town& town) {
    // Both statics are built on the first call and shared by later ones, so they must not depend
    // on the town.
    static const SlotTablePtr table = StairTable();
    static const std::vector<MeshPtr> ghosts = FlightGhosts();
    auto& stairs = town.AddSystem<StairPlacementSystem>("Stairs");
    stairs.thisSlotPossibilities = {SlotData::Empty, SlotData::Stairs, SlotData::Vegetation, SlotData::Fence};
    stairs.lookupTable = table;
    stairs.largePropData = Blocks::AnyVegetation;
    // It has no collider: stairs are removed, and stacked, by clicking the wall behind them.
    stairs.clickBlockerObj = Template("Stair voxel", [](Object&) {});
    stairs.tileEffects = AddTileEffects(stairs.Owner(), Sounds::Stairs());
    for (const MeshPtr& ghost : ghosts) AddHighlighter(stairs, stairs.Owner(), ghost);
}

}  // namespace hamletry
