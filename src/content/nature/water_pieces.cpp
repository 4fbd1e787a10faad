/*
 * Enumerates the shapes that a voxel of pond or river can take and makes a template for each, with
 * meshes, nav obstacles and a pattern of neighbours. Shapes that differ by a turn or a mirror
 * image are reduced to one representative, and its place in the sorted set becomes the seed of its
 * looks. The pattern and the obstacles both read the sides as forward, right, back, left, so that
 * order has to change in all places at once.
 */
#include "content/nature/water_pieces.h"

#include <set>

#include "content/kit/show.h"
#include "content/nature/water_models.h"
#include "content/navigation/nav_kit.h"
#include "content/town/block_types.h"
#include "content/town/pieces.h"

namespace hamletry {
namespace {

using Side = Waterway::Side;

// What was on the right comes forward, and forward goes left: {Open, Bank, Bank, Bank} becomes
// {Bank, Bank, Bank, Open}. Corners move along with the sides, since corner i belongs between
// sides i and i + 1.
Waterway Turned(Waterway waterway) {
    std::ranges::rotate(waterway.sides, waterway.sides.begin() + 1);
    std::ranges::rotate(waterway.flooded, waterway.flooded.begin() + 1);
    return waterway;
}

Waterway Mirrored(Waterway waterway) {
    std::swap(waterway.sides[1], waterway.sides[3]);
    // Swapping right and left sends the corner after side 0 to the place after side 3, and corner
    // 1 to corner 2, which is a plain reversal.
    std::ranges::reverse(waterway.flooded);
    return waterway;
}

/// The one that stands for all the turns and mirror images of a waterway.
Waterway Representative(Waterway waterway) {
    Waterway least = waterway;
    for (int turn = 0; turn < 4; ++turn, waterway = Turned(waterway))
        least = std::min({least, waterway, Mirrored(waterway)});
    return least;
}

// Corner 3 lies between left and forward, hence the wrap.
bool CanFlood(const Waterway& waterway, int corner) {
    return waterway.sides[corner] == Side::Open && waterway.sides[(corner + 1) % 4] == Side::Open;
}

std::set<Waterway> AllWaterways() {
    std::set<Waterway> all;
    for (int sides = 0; sides < 3 * 3 * 3 * 3; ++sides)
        for (int corners = 0; corners < 16; ++corners) {
            Waterway pond{.isPond = true};
            // Reads `sides` as four digits in base 3, forward first: 5 gives Open ahead, Channel
            // on the right and Bank on the other two.
            for (int i = 0, rest = sides; i < 4; ++i, rest /= 3) pond.sides[i] = static_cast<Side>(rest % 3);
            // Bits for corners that cannot flood are dropped, so many values of `corners` give the
            // same pond, which the set keeps once.
            for (int i = 0; i < 4; ++i) pond.flooded[i] = CanFlood(pond, i) && (corners >> i & 1);
            all.insert(Representative(pond));
            if (std::ranges::count(pond.sides, Side::Open) == 0) all.insert(Representative({.sides = pond.sides}));
        }
    return all;
}

PatternOf<BlockType> PatternFor(const Waterway& waterway) {
    static const BlockLegend legend({{'P', {Blocks::Pond}},
                                     {'R', {Blocks::River}},
                                     {'W', {Blocks::Pond, Blocks::River}},
                                     {'.', AllBlocksBut({Blocks::Pond, Blocks::River})},
                                     {'x', AllBlocksBut({Blocks::Pond})}});
    // A river has no Open side, as `AllWaterways` ensures; its string has no symbol for one.
    const auto side = [&](int i) { return (waterway.isPond ? ".RP" : ".W")[static_cast<int>(waterway.sides[i])]; };
    // A dry corner between two open sides must exclude a pond there, or the pattern would also fit
    // the flooded variant.
    const auto corner = [&](int i) { return waterway.flooded[i] ? 'P' : CanFlood(waterway, i) ? 'x' : '?'; };
    const auto row = [](char left, char middle, char right) { return std::string{left, ' ', middle, ' ', right}; };
    return legend.Level({row(corner(3), side(0), corner(0)), row(side(3), waterway.isPond ? 'P' : 'R', side(1)),
                         row(corner(2), side(2), corner(1))});
}

void CloseWetSlots(Object& piece, const Waterway& waterway) {
    const Vec3 middle(0, 0.5f, 0);
    if (waterway.isPond) return AddObstacleLayer(piece, middle);
    AddObstacle(piece, middle);
    // The corner slots of a river's voxel, and those along its banks, get no obstacle.
    for (int i = 0; i < 4; ++i)
        if (waterway.sides[i] != Side::Bank) AddObstacle(piece, middle + Yaw(90.f * i) * Axis::Forward);
}

Template WaterPiece(const Waterway& waterway, int seed) {
    // Shared, so that copies of the build function hold the same three meshes. The first look of a
    // pond has no lilies.
    const auto looks = std::make_shared<std::vector<MeshPtr>>();
    for (int look = 0; look < 3; ++look) {
        const Model lilies = waterway.isPond && look > 0 ? WaterModels::Lilies(seed + look) : Model();
        looks->push_back((WaterModels::Banks(waterway, seed + look) + lilies).Build());
    }
    const auto build = [=, surface = WaterModels::Surface(waterway).Build()](Object& piece) {
        ShowOneOf(piece, looks);
        piece.AddChild("Water").Add<MeshRenderer>(surface, FreshWater());
        CloseWetSlots(piece, waterway);
    };
    return Piece(waterway.isPond ? "Pond" : "River", build, PatternFor(waterway));
}

}  // namespace

std::vector<Template> WaterPieces() {
    std::vector<Template> pieces;
    for (const Waterway& waterway : AllWaterways())
        pieces.push_back(WaterPiece(waterway, static_cast<int>(pieces.size())));
    return pieces;
}

const Material& FreshWater() {
    static const Material water{
        .shading = Material::Shading::Water, .baseColor = Color::Hex(0x5CC0D0, 0.55f), .castsShadows = false};
    return water;
}

}  // namespace hamletry
