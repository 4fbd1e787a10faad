/*
 * Models the small props out of lathed profiles, beams, slabs and panels. Free-standing props have
 * the floor at height 0 and their middle at the origin, while those for walls have the wall half a
 * slot behind, at z -0.5. Symmetrical parts are modelled once and then repeated by Paired or
 * Around. Parts that meet overlap a little, so that no gap shows between them. Seat heights, stool
 * distance and flame positions are shared constants, on which the clips, the spots and the lights
 * rely as well.
 */
#include "content/props/prop_models.h"

#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/nature/plants.h"
#include "content/people/pastimes.h"

namespace hamletry::PropModels {
namespace {

using namespace Palette;

constexpr Paint Clay{Color::Hex(0xC9704C), Brush::Plaster};
constexpr Paint Soil{Color::Hex(0x54402F)};
constexpr Paint Orange{Color::Hex(0xEE9440)};
constexpr Paint LampIron{Color::Hex(0x35504A)};

/// A ring of masonry or pottery, spun from a profile that rises on the outside and comes down again inside.
Model Vessel(const Outline& profile, int sides, Paint paint) { return Lathe(profile, sides, paint).Open(Axis::Down); }

// Serves as soil, tiles and water. Inside a vessel it has to lie a little above the profile's last
// point, where the vessel's own floor is.
Model Disc(float radius, float height, int sides, Paint paint) {
    return Patch(CircleOutline(radius, sides), paint).At({0, height, 0});
}

Model Hoop(float radius, float height, int sides) {
    // Open at both ends, as only the outside of the band is wanted.
    return Cylinder(radius, 0.05f, sides, Iron).Open(Axis::Up).Open(Axis::Down).Smooth().At({0, height, 0});
}

/// A four-sided glass under a pointed cap, centred on its flame.
Model LampHead(float size) {
    const Model glass = Lathe({{0.1f, -0.16f}, {0.16f, 0.16f}}, 4, LampGlass);
    // One bar follows the flare of the glass from 0.1 to 0.16, and Around(4) sets it at each
    // corner.
    const Model bar = Beam({0.1f, -0.16f, 0.1f}, {0.16f, 0.16f, 0.16f}, {0.03f, 0.03f}, LampIron);
    const Model cap = Lathe({{0.21f, 0.16f}, {0.2f, 0.19f}, {0.07f, 0.31f}, {0.03f, 0.33f}, {0, 0.44f}}, 4, LampIron);
    const Model tray = Lathe({{0.03f, -0.25f}, {0.125f, -0.19f}, {0.125f, -0.16f}}, 4, LampIron);
    // Scaling happens round the flame, which is the origin, so a lamp of any size keeps its flame
    // where the head is placed.
    return (glass + bar.Around(4) + cap + tray).Scaled(size);
}

Model Stool() {
    const Model leg = Beam({0, 0, 0.17f}, {0, SeatHeight - 0.05f, 0.1f}, {0.06f, 0.06f}, Wood);
    // `At` applies to the cushion alone. It is 0.06 thick and ends exactly at `SeatHeight`, for
    // which the sitting clip is made; the legs reach 0.01 into it.
    return leg.Around(3) + Cylinder(0.19f, 0.06f, 8, Red).At({0, SeatHeight - 0.06f, 0});
}

Model Parasol() {
    // The number of sides must be even, or two stripes of one colour would meet where the circle
    // closes.
    const Outline rim = CircleOutline(0.86f, 10);
    Model cloth;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        // The outline is flat, so its y becomes the z of the cloth. The modulo joins the last
        // corner to the first.
        const Vec3 a(rim[i].x, 1.9f, rim[i].y), b(rim[(i + 1) % rim.size()].x, 1.9f, rim[(i + 1) % rim.size()].y);
        const Vec3 drop(0, -0.09f, 0);
        const Paint stripe = i % 2 ? Whitewash : Blue;
        cloth += Polygon({a, b, {0, 2.18f, 0}}, stripe) + Polygon({a, a + drop, b + drop, b}, stripe);
    }
    // The cloth is seen from below as well, hence two-sided. The pole starts inside the table top,
    // at 0.55, and ends 0.06 above the cloth.
    return cloth.TwoSided() + Rod({0, 0.55f, 0}, {0, 2.24f, 0}, 0.03f, 5, Wood);
}

Model Fruit(Paint paint) {
    const Model one = Blob(Vec3(0.085f), paint, 0, 1, 0).Cut(Vec3(0), Axis::Down).At({0, 0.1f, 0});
    // The top is painted in a darker shade of the fruit, so the gaps between the five pieces look
    // filled.
    const Model crate = Box({0.46f, 0.11f, 0.4f}, PaleWood).Painted(Axis::Up, paint.Shaded(0.6f));
    // Pairing twice turns one fruit into four at the corners; the fifth lies in the middle, 0.05
    // higher.
    return crate + one.At({0.11f, 0, 0.09f}).Paired().Paired(Axis::Forward) + one.At({0, 0.05f, 0});
}

Model Awning() {
    // An odd number, so that both outer stripes are red. Each is 1.96 / 7 = 0.28 wide: the first
    // runs from -0.98 to -0.7, the last from 0.7 to 0.98.
    constexpr int Stripes = 7;
    constexpr float Width = 1.96f / Stripes;
    Model cloth;
    for (int i = 0; i < Stripes; ++i) {
        const float left = -0.98f + i * Width, right = left + Width;
        const Paint stripe = i % 2 ? Whitewash : Red;
        const Model slope =
            Polygon({{left, 2.12f, 0}, {right, 2.12f, 0}, {right, 1.76f, 0.68f}, {left, 1.76f, 0.68f}}, stripe);
        // The scallop starts at 1.76, the height of the slope's lower edge, and is moved to 0.68,
        // where that edge is.
        const Outline scallop{{left, 1.76f},          {left, 1.66f},  {left + 0.08f, 1.59f},
                              {right - 0.08f, 1.59f}, {right, 1.66f}, {right, 1.76f}};
        cloth += (slope + Panel(scallop, stripe).At({0, 0, 0.68f})).TwoSided().Paired(Axis::Forward);
    }
    return cloth;
}

Model WellRoof() {
    const Model slope = RoofSlab({{-0.86f, 2.1f, 0}, {0.86f, 2.1f, 0}, {0.86f, 1.6f, 0.66f}, {-0.86f, 1.6f, 0.66f}},
                                 0.07f, Terracotta, Timber);
    // The outline faces forward, so the turn by 90 degrees brings the gable to the end of the
    // roof, 0.62 to 0.72 from the middle. That is where the well's posts stand, at 0.66.
    const Model gable = Extrusion({{-0.5f, 1.64f}, {0.5f, 1.64f}, {0, 2.02f}}, 0.62f, 0.72f, Planks).Turned(90);
    // The rod along the ridge covers the seam between the two slopes.
    return slope.Paired(Axis::Forward) + gable.Paired() +
           Rod({-0.9f, 2.1f, 0}, {0.9f, 2.1f, 0}, 0.055f, 6, Terracotta.Shaded(0.85f).With(Brush::Plain));
}

Model Windlass() {
    // The profile comes down again to 0.12, which gives the bucket a floor at 0.78 + 0.12 = 0.9,
    // just where the rope ends.
    const Model bucket = Vessel({{0.1f, 0}, {0.13f, 0.2f}, {0.11f, 0.2f}, {0.1f, 0.12f}}, 7, Wood).At({0, 0.78f, 0});
    // The axle runs through both posts of the well and sticks out further on the right, where the
    // crank is fixed at 0.86.
    return Rod({-0.82f, 1.25f, 0}, {0.86f, 1.25f, 0}, 0.045f, 6, Wood) +
           Rod({-0.16f, 1.25f, 0}, {0.16f, 1.25f, 0}, 0.085f, 7, Ochre) +
           Rod({0, 0.9f, 0}, {0, 1.25f, 0}, 0.015f, 4, Ochre) +
           Beam({0.86f, 1.28f, 0}, {0.86f, 1.03f, 0.06f}, {0.04f, 0.04f}, Iron) + bucket;
}

/// A harbour keeper in a long coat, holding up a lantern.
Model Keeper() {
    constexpr Paint Bronze = Copper.With(Brush::Plain);
    const Model coat = Lathe({{0.25f, 0}, {0.19f, 0.36f}, {0.2f, 0.62f}, {0.08f, 0.74f}}, 8, Bronze).Smooth();
    const Model head = Blob(Vec3(0.17f), Bronze.Shaded(1.12f), 0).At({0, 0.87f, 0});
    const Model hat = Lathe({{0.27f, 0}, {0.16f, 0.05f}, {0.13f, 0.2f}}, 8, Bronze.Shaded(0.85f)).At({0, 0.95f, 0});
    // One arm is raised to the lantern; the other takes two rods, out to the elbow and back to the
    // hip.
    const Model arms = Rod({0.16f, 0.62f, 0}, {0.38f, 0.98f, 0.16f}, 0.055f, 5, Bronze) +
                       Rod({-0.17f, 0.63f, 0}, {-0.33f, 0.42f, 0}, 0.055f, 5, Bronze) +
                       Rod({-0.33f, 0.44f, 0}, {-0.18f, 0.3f, 0.05f}, 0.05f, 5, Bronze);
    // Painting the whole lamp head covers its glass too, so the lantern is metal like the figure.
    // At this scale its tray ends at 1.07 - 0.25 * 0.42 = 0.965, around the raised hand at 0.98.
    return coat + head + hat + arms + LampHead(0.42f).Painted(Brass).At({0.39f, 1.07f, 0.17f});
}

/// An iron arm that reaches out from the wall at a height.
Model Bracket(float height, float reach) {
    // The plate starts at -0.52, which is 0.02 inside the wall, so no gap shows behind it.
    return Slab({-0.06f, height - 0.38f, -0.52f}, {0.06f, height + 0.08f, -0.42f}, LampIron) +
           Beam({0, height, -0.45f}, {0, height, reach}, {0.045f, 0.045f}, LampIron) +
           Beam({0, height - 0.3f, -0.44f}, {0, height, -0.22f}, {0.03f, 0.03f}, LampIron);
}

}  // namespace

Model Bench() {
    // Each slat is 0.13 deep and the next follows after 0.15, which leaves gaps of 0.02. Their
    // tops lie at `SeatHeight`.
    const Model seat = Slab({-0.48f, SeatHeight - 0.05f, -0.2f}, {0.48f, SeatHeight, -0.07f}, PaleWood);
    const Model back = Slab({-0.48f, 0.12f, -0.02f}, {0.48f, 0.25f, 0.02f}, PaleWood).Repeated(2, {0, 0.17f, 0});
    const Vec2 bar{0.06f, 0.06f};
    const Model frame = Beam({0.4f, 0, 0.2f}, {0.4f, 0.5f, 0.18f}, bar, LampIron) +
                        Beam({0.4f, 0, -0.2f}, {0.4f, 0.74f, -0.33f}, bar, LampIron) +
                        Beam({0.4f, 0.5f, -0.28f}, {0.4f, 0.5f, 0.25f}, {0.08f, 0.045f}, LampIron) +
                        Beam({0.4f, 0.26f, -0.24f}, {0.4f, 0.26f, 0.2f}, {0.05f, 0.06f}, LampIron);
    // The back is tilted round its own lower end first and moved to the rear of the seat
    // afterwards; the other way round it would swing about the bench's origin.
    return seat.Repeated(3, {0, 0, 0.15f}) + back.Rotated({-10, 0, 0}).At({0, SeatHeight, -0.21f}) + frame.Paired();
}

Model Table() {
    const Model foot = Lathe({{0.2f, 0}, {0.06f, 0.1f}, {0.06f, 0.52f}}, 6, Wood);
    const Model top = Lathe({{0.36f, 0.51f}, {0.4f, 0.54f}, {0.4f, 0.58f}}, 10, PaleWood);
    const Model mug = Cylinder(0.045f, 0.1f, 5, Whitewash).At({0.22f, 0.58f, 0.1f});
    // The stools stand at the distance that the table's sitting spots use too.
    return foot + top + mug.Around(2) + Parasol() + Stool().At({StoolDistance, 0, 0}).Paired();
}

Model Lamp() {
    const Model plinth = Lathe({{0.2f, 0}, {0.2f, 0.12f}, {0.15f, 0.17f}}, 6, Coping).Open(Axis::Down);
    // The post begins at 0.15, inside the plinth that ends at 0.17.
    const Outline post{{0.11f, 0.15f}, {0.09f, 0.5f}, {0.045f, 0.6f}, {0.04f, 1.6f}, {0.075f, 1.66f}, {0.03f, 1.8f}};
    return plinth + Lathe(post, 6, LampIron) + Beam({-0.2f, 1.56f, 0}, {0.2f, 1.56f, 0}, {0.035f, 0.035f}, Brass) +
           LampHead(1.1f).At(LampFlame);
}

Model Barrel() {
    // The last point lies 0.04 below the rim, so the lid, painted as planks, is sunk into the
    // cask.
    const Outline staves{{0.25f, 0}, {0.32f, 0.24f}, {0.32f, 0.52f}, {0.25f, 0.76f}, {0.22f, 0.76f}, {0.22f, 0.72f}};
    const Model cask = Vessel(staves, 10, Wood.Shaded(1.12f)).Dappled(0.07f).Painted(Axis::Up, Planks);
    // The hoops have as many sides as the cask and are 0.005 wider than its widest part, so they
    // stand clear of the staves.
    return cask + Hoop(0.325f, 0.2f, 10) + Hoop(0.325f, 0.51f, 10);
}

Model Planter() {
    const Outline pot{{0.2f, 0}, {0.31f, 0.33f}, {0.36f, 0.33f}, {0.36f, 0.43f}, {0.29f, 0.43f}, {0.29f, 0.38f}};
    const Vec3 shrub(0.36f, 0.32f, 0.36f);
    // Leaves and blossoms get the same dimensions, so that the flowers follow the shape of the
    // shrub.
    return Vessel(pot, 8, Clay) + Disc(0.29f, 0.39f, 8, Soil) +
           (Plants::Crown(shrub, Leaves, 3) + Plants::Blossoms(shrub, 13, Pink, Whitewash)).At({0, 0.62f, 0});
}

Model Stall() {
    const Model post = Box({0.09f, 1.92f, 0.09f}, Wood).At({0.86f, 0, 0.5f}).Paired().Paired(Axis::Forward);
    const Model counter = Slab({-0.82f, 0, 0}, {0.82f, 0.52f, 0.5f}, Planks).Open(Axis::Down) +
                          Slab({-0.92f, 0.52f, -0.05f}, {0.92f, 0.58f, 0.62f}, Wood);
    // Tilting a crate by 14 degrees towards the front lowers its front edge by about 0.05. From
    // 0.62 that is 0.57, so the edge still touches the counter, whose top is at 0.58.
    const auto onShow = [](Paint paint, float x) { return Fruit(paint).Rotated({14, 0, 0}).At({x, 0.62f, 0.3f}); };
    // The rafters follow the awning, which is raised by 0.12 below, and stay 0.06 to 0.07 under
    // the cloth.
    const Model rafter = Beam({0.86f, 1.88f, 0.56f}, {0.86f, 2.17f, 0}, {0.06f, 0.05f}, Wood);
    return post + counter + rafter.Paired().Paired(Axis::Forward) + Awning().At({0, 0.12f, 0}) + onShow(Red, -0.54f) +
           onShow(Yellow, 0) + onShow(Orange, 0.54f) + Barrel().Scaled(0.75f).At({-0.5f, 0, -0.45f}) +
           Fruit(LightLeaves.With(Brush::Plain)).Turned(20).At({0.42f, 0, -0.42f});
}

Model Well() {
    // Open at both ends: the upper end at 0.5 is hidden inside the coping, which covers 0.48 to
    // 0.62.
    const Model shaft = Vessel({{0.72f, 0}, {0.68f, 0.5f}}, 10, QuayStone).Open(Axis::Up);
    const Outline rim{{0.6f, 0.28f},  {0.66f, 0.48f}, {0.76f, 0.48f}, {0.76f, 0.58f},
                      {0.72f, 0.62f}, {0.52f, 0.62f}, {0.5f, 0.3f}};
    const Model post = Box({0.11f, 1.1f, 0.13f}, Timber).At({0.66f, 0.6f, 0});
    // The water's radius of 0.51 is slightly more than the opening at that height, about 0.503, so
    // its edge disappears in the stone.
    return shaft + Lathe(rim, 10, Coping).Dappled(0.05f) + Disc(0.51f, 0.34f, 10, Blue.Shaded(0.5f)) + post.Paired() +
           Windlass() + WellRoof();
}

Model Fountain() {
    // The parts stand on each other: the basin's floor is at 0.16, where the bowl starts, and the
    // bowl's floor is at 0.99, where the finial starts.
    const Outline basin{{0.95f, 0},     {0.95f, 0.1f},  {0.88f, 0.14f}, {0.88f, 0.33f},
                        {0.97f, 0.37f}, {0.97f, 0.45f}, {0.78f, 0.45f}, {0.76f, 0.16f}};
    const Outline bowl{{0.24f, 0.16f}, {0.2f, 0.42f},  {0.1f, 0.52f},  {0.11f, 0.8f},
                       {0.42f, 0.97f}, {0.46f, 1.08f}, {0.39f, 1.08f}, {0.36f, 0.99f}};
    const Outline finial{{0.1f, 0.99f}, {0.06f, 1.2f}, {0.15f, 1.33f}, {0.11f, 1.43f}, {0.03f, 1.5f}};
    const Paint tiles = Sky.With(Brush::Cobbles);
    // The tiles lie 0.02 and 0.01 above the floors of basin and bowl, as surfaces at one height
    // would flicker.
    return Vessel(basin, 8, PaleStone) + Disc(0.76f, 0.18f, 8, tiles) + Vessel(bowl, 8, PaleStone) +
           Disc(0.36f, 1.0f, 8, tiles) + Lathe(finial, 8, Brass).Smooth();
}

// Kept apart from the fountain because it is drawn with the water's material. The radii reach just
// into the stone: at height 0.36 the basin's inner wall is at about 0.774, and the water goes to
// 0.775.
Model FountainWater() { return Disc(0.775f, 0.36f, 8, {}) + Disc(0.385f, 1.055f, 8, {}); }

Model Statue() {
    const Outline plinth{{0.45f, 0},     {0.45f, 0.14f}, {0.36f, 0.2f}, {0.31f, 0.26f},
                         {0.29f, 0.72f}, {0.38f, 0.8f},  {0.38f, 0.9f}};
    const Model plaque = Slab({-0.17f, 0.38f, 0.28f}, {0.17f, 0.6f, 0.32f}, Brass);
    // The figure's feet are at its origin, so it is set at 0.9, the top of the plinth.
    return Vessel(plinth, 4, PaleStone) + plaque + Keeper().Scaled(1.1f).At({0, 0.9f, 0});
}

Model Lantern() { return Bracket(1.05f, 0.1f) + LampHead(0.95f).At(LanternFlame); }

Model Sign() {
    const Outline board{{-0.27f, 0.9f}, {-0.27f, 0.52f}, {-0.16f, 0.38f}, {0, 0.32f},
                        {0.16f, 0.38f}, {0.27f, 0.52f},  {0.27f, 0.9f}};
    const Outline fish{{0.2f, 0.66f},  {0.08f, 0.76f},  {-0.04f, 0.75f}, {-0.11f, 0.68f}, {-0.2f, 0.76f},
                       {-0.2f, 0.55f}, {-0.11f, 0.63f}, {-0.04f, 0.56f}, {0.08f, 0.56f}};
    // The links reach from 0.89 to 1.04, into the board below and the arm above.
    const Model link = Box({0.03f, 0.15f, 0.03f}, LampIron).At({0.18f, 0.89f, 0}).Paired();
    // The fish is thicker than the board and stands out by 0.015 on both sides, so one body serves
    // for both faces.
    const Model hanging = Extrusion(board, -0.03f, 0.03f, Blue) + Extrusion(fish, -0.045f, 0.045f, Brass) + link;
    // Board and fish are drawn facing forward; the turn sets them at right angles to the wall, to
    // be read from along it.
    return Bracket(1.05f, 0.45f) + hanging.Turned(90).At({0, 0, 0.12f});
}

Model FlowerBox() {
    const Model trough = Slab({-0.46f, 0, -0.5f}, {0.46f, 0.22f, -0.14f}, Green, 0.025f).Painted(Axis::Up, Soil);
    const Model strut = Beam({0.3f, -0.2f, -0.5f}, {0.3f, 0.02f, -0.22f}, {0.05f, 0.05f}, Timber);
    const Vec3 tuft(0.19f, 0.16f, 0.18f);
    const auto plant = [&](float x, Paint petals) {
        // The turn depends on the place, -87, 0 and 87 degrees, so that three plants of one shape
        // do not look alike.
        return (Blob(tuft, Leaves, 0.15f, 2, 0) + Plants::Blossoms(tuft, 6, petals, petals.Shaded(1.1f)))
            .Turned(x * 300)
            .At({x, 0.29f, -0.29f});
    };
    return trough + strut.Paired() + plant(-0.29f, Red) + plant(0, Yellow) + plant(0.29f, Pink);
}

}  // namespace hamletry::PropModels
