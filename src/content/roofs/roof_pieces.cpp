/*
 * Turns roof models into pieces that are chosen by the blocks around them. Narrow roofs get a
 * table of patterns: lean-tos are generated from every useful ring of neighbours, and the ridged
 * roofs are drawn by hand. Wide roofs get one piece that holds its graphics by type and by the
 * directions in which the roof goes on. Town houses and spires have a single piece for any
 * surroundings and leave the choice to their wardrobe. All of them are shown through the same
 * builder, which fits a look to the place where the roof stands.
 */
#include "content/roofs/roof_pieces.h"

#include "addons/roofs/double_roof_graphical_piece.h"
#include "content/kit/show.h"
#include "content/navigation/nav_kit.h"
#include "content/roofs/fitted_roof.h"
#include "content/roofs/house_roof_models.h"
#include "content/tiles/house_colours.h"
#include "content/town/block_types.h"
#include "content/town/pieces.h"
#include "interface/day_night/day_night_reactor_object.h"

namespace hamletry {
namespace {

const BlockLegend& RoofLegend() {
    using namespace Blocks;
    static const BlockLegend legend({{'S', {SlopeRoof}},
                                     {'R', {AnyRoof}},
                                     {'W', {AnyLargeBuilding}},
                                     {'n', AllBlocksBut({AnyLargeBuilding})},
                                     {'J', {AnyRoof, AnyLargeBuilding}}});
    return legend;
}

/// A roof over so many voxels in x and z, on which nobody may walk.
Template::Builder Roof(Wardrobe wardrobe, Int2 voxels = {1, 1}) {
    // The wardrobe is shared by all roofs that this builder makes, so changes to its looks reach
    // each of them.
    return [wardrobe = std::make_shared<Wardrobe>(std::move(wardrobe)), voxels](Object& roof) {
        MeshRenderer& renderer = Show(roof, nullptr, 0);
        roof.Add<FittedRoof>(renderer, wardrobe, voxels);
        roof.Add<DayNightReactorObject>().meshRenderer = renderer;
        // One obstacle for each voxel covered, half a unit above its middle.
        for (const Vec3 middle : VoxelMiddles(voxels)) AddObstacleLayer(roof, middle + 0.5f * Axis::Up);
    };
}

/// What lies round a slope roof, clockwise from forward: four sides, each followed by its corner.
using Ring = std::string;

// Sides have the even places 0, 2, 4, 6 and corners the odd ones. With a wall only in front, the
// front leans, the left and right become gables because the slope runs along them, and the back is
// an eave. The two front corners are raised, the two back ones are not.
RoofPlan LeanToPlan(const Ring& ring) {
    // The wrap is needed for the last side, whose following side is place 8, which is place 0
    // again.
    const auto wallAt = [&](int place) { return ring[place % 8] == 'W'; };
    RoofPlan plan;
    for (int i = 0; i < 4; ++i) {
        const RoofEdge open = wallAt(2 * i + 2) || wallAt(2 * i + 6) ? RoofEdge::Gable : RoofEdge::Eave;
        plan.edges[i] = wallAt(2 * i) ? RoofEdge::Leaning : ring[2 * i] == 'R' ? RoofEdge::Joined : open;
        plan.raised[i] = wallAt(2 * i) || wallAt(2 * i + 1) || wallAt(2 * i + 2);
    }
    return plan;
}

/// Every ring that starts like this one. A corner matters only between two roofs, which may be going round it.
std::vector<Ring> RingsFrom(const Ring& start) {
    if (start.size() == 8) return {start};
    const bool betweenRoofs = start.size() % 2 == 1 && start.back() == 'R';
    std::vector<Ring> rings;
    // An even length means that a side comes next, an odd one a corner. The side after the corner
    // is not known yet, so each 'R' is followed by all three corners and NeedsLeanTo drops the
    // wrong ones. A side with its corner has 5 forms, which makes 5 * 5 * 5 * 5 = 625 rings.
    for (const char letter : std::string_view(start.size() % 2 == 0 ? ".RW" : betweenRoofs ? "?Wn" : "?"))
        std::ranges::move(RingsFrom(start + letter), std::back_inserter(rings));
    return rings;
}

/// True for one turn of each ring in which a roof can lean: it has a wall, but never two that face each other.
bool NeedsLeanTo(const Ring& ring) {
    for (int side = 0; side < 8; side += 2) {
        // A corner must be '?' exactly when it does not lie between two roofs. Otherwise the same
        // surroundings would come up more than once.
        if ((ring[side] == 'R' && ring[(side + 2) % 8] == 'R') == (ring[side + 1] == '?')) return false;
        if (ring[side] == 'W' && ring[(side + 4) % 8] == 'W') return false;
        // Of the four turns only the first in character order stays. With one wall that is
        // ".?.?.?W?", since '.' sorts before 'W'. Mirror images are not turns of each other, so
        // both stay.
        if (ring.substr(side) + ring.substr(0, side) < ring) return false;
    }
    // A wall at a corner is enough, when the roofs on both sides of it go round a building.
    return ring.find('W') != Ring::npos;
}

Template LeanTo(const Ring& ring, const RoofStyle& style) {
    const auto row = [](char left, char middle, char right) { return fmt::format("{} {} {}", left, middle, right); };
    // Lays the ring out as a picture with forward at the top: ".?.?.?W?" becomes "? . ?", "W S .",
    // "? . ?". The places must agree with those in LeanToPlan, or the model would lean away from
    // its wall.
    const auto pattern = RoofLegend().Level(
        {row(ring[7], ring[0], ring[1]), row(ring[6], 'S', ring[2]), row(ring[5], ring[4], ring[3])});
    return Piece("Slope roof", Roof(WardrobeOf(LeanToLooks(LeanToPlan(ring), style))), pattern, Unmirrored);
}

using GraphicsInfo = DoubleRoofGraphicalPiece::GraphicsInfo;

/// A piece that is modelled with the roof going on towards `arms`, in its four turns.
GraphicsInfo Turning(DoubleRoofGraphicalPiece::RoofType type, Template graphics, std::vector<Int3> arms) {
    // The arms and the yaw have to turn together. Each step takes (x, z) to (z, -x), so an arm at
    // (0, 1) goes on to (1, 0), (0, -1) and (-1, 0).
    GraphicsInfo info{type, std::move(graphics)};
    for (const float yaw : {0, 90, 180, 270}) {
        info.orientationInfo.push_back({arms, yaw});
        for (Int3& arm : arms) arm = {arm.z, 0, -arm.x};
    }
    return info;
}

}  // namespace

// Goes from the particular to the general: lean-tos come first, and the lone roof, whose pattern
// is Anything, comes last.
BlockTablePtr SingleRoofTable(const RoofStyle& style) {
    std::vector<Template> pieces;
    for (const Ring& ring : RingsFrom(""))
        if (NeedsLeanTo(ring)) pieces.push_back(LeanTo(ring, style));

    // `joined` runs forward, right, back, left, while a picture has forward in its top row and
    // back in its bottom row. Both must be changed together.
    const auto ridge = [&](std::array<bool, 4> joined) { return Roof(WardrobeOf(SingleRoofLooks(joined, style))); };
    const auto add = [&](const char* name, const Template::Builder& roof, const Picture& picture) {
        pieces.push_back(Piece(name, roof, RoofLegend().Level(picture), Unmirrored));
    };
    // Used both in an alley and in the open. NeedsLeanTo turns down rings with walls that face
    // each other, so a roof in an alley keeps a level ridge.
    const auto straight = ridge({true, false, true, false}), end = ridge({true, false, false, false});
    // clang-format off
    add("Roof in an alley", straight,                         {"? R ?",
                                                               "W ? W",
                                                               "? J ?"});
    add("Roof end in an alley", end,                          {"? R ?",
                                                               "W ? W",
                                                               "? . ?"});
    add("Roof crossing", ridge({true, true, true, true}),     {"? J ?",
                                                               "J ? J",
                                                               "? J ?"});
    add("Roof fork", ridge({true, true, true, false}),        {"? J ?",
                                                               ". ? J",
                                                               "? J ?"});
    add("Roof bend", ridge({true, true, false, false}),       {"? J ?",
                                                               ". ? J",
                                                               "? . ?"});
    add("Straight roof", straight,                            {"? J ?",
                                                               ". ? .",
                                                               "? J ?"});
    add("Roof end", end,                                      {"? J ?",
                                                               ". ? .",
                                                               "? . ?"});
    // clang-format on
    add("Lone roof", ridge({}), Anything);
    return BlockTable(std::move(pieces));
}

// Crossings, forks, bends and lone roofs cover two by two voxels; straight parts and ends cover
// two by one. The arms given to Turning must name the sides that the model leaves joined, so the
// end, which is joined at its back, gets Back alone.
Template DoubleRoofPiece(const RoofStyle& style) {
    using enum DoubleRoofGraphicalPiece::RoofType;
    using namespace Dir;
    const auto junction = [&](const char* name, std::array<bool, 4> joined) {
        return Template(name, Roof(WardrobeOf(JunctionLooks(joined, style)), {2, 2}));
    };
    const std::vector<GraphicsInfo> graphics{
        {.grpahicsType = Cross_Piece,
         .graphicsTemplate = junction("Wide roof crossing", {true, true, true, true}),
         .randomlyRotate = true},
        {Full_Piece, junction("Lone wide roof", {})},
        Turning(T_Piece, junction("Wide roof fork", {true, true, true, false}), {Forward, Right, Back}),
        Turning(L_Piece, junction("Wide roof bend", {true, true, false, false}), {Forward, Right}),
        Turning(Mid_Piece, {"Straight wide roof", Roof(WardrobeOf(MidLooks(style)), {2, 1})}, {Forward, Back}),
        Turning(End_Piece, {"Wide roof end", Roof(WardrobeOf(EndLooks(style)), {2, 1})}, {Back})};
    // The graphics are captured by value, because the builder may run after this function has
    // returned.
    return {"Double roof", [graphics](Object& object) {
                auto& piece = object.Add<DoubleRoofGraphicalPiece>();
                piece.graphicsInfoArray = graphics;
                piece.yPositionOffset = 1.5f;
            }};
}

BlockTablePtr TownHouseRoofTable() {
    std::vector<Wardrobe> byColour;
    // Keeps the order of HouseColours, as HouseColourAt gives the index. A roof thereby gets the
    // plaster colour that belongs to its place.
    for (const Paint& plaster : HouseColours) byColour.push_back(WardrobeOf(TownHouseRoofLooks(plaster)));
    const auto matchingTheHouse = [byColour](Vec3 place) -> RoofLook& { return byColour[HouseColourAt(place)](place); };
    return BlockTable({Piece("Town house roof", Roof(matchingTheHouse), RoofLegend().Level(Anything), Unturned)});
}

BlockTablePtr SpireTable() {
    return BlockTable({Piece("Spire", Roof(WardrobeOf(SpireLooks())), RoofLegend().Level(Anything), Unturned)});
}

}  // namespace hamletry
