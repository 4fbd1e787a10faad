/*
 * Models the roofs that cover a single voxel: town house roofs between two gables, and copper
 * spires. A town house starts from a gable outline, which Gable makes into a wall with coping and
 * a window, and HouseRoof sets one at each end of a tiled shell. The spires stack turned shapes on
 * a common Apron, each part starting a little inside the one below so that no gap shows.
 */
#include "content/roofs/house_roof_models.h"

#include "content/kit/palette.h"
#include "content/roofs/roof_ornaments.h"

namespace hamletry {
namespace {

constexpr float Half = 1.5f, GableThickness = 0.24f;

/// The right half of each gable, from the foot up to the middle.
const Outline SteppedGable{{1.5f, 0},     {1.5f, 0.85f}, {1.1f, 0.85f}, {1.1f, 1.45f}, {0.7f, 1.45f},
                           {0.7f, 2.05f}, {0.3f, 2.05f}, {0.3f, 2.62f}, {0, 2.62f}};
const Outline BellGable{{1.5f, 0},      {1.5f, 0.62f},  {1.15f, 0.86f}, {0.86f, 1.32f},
                        {0.72f, 1.98f}, {0.44f, 2.42f}, {0, 2.6f}};
const Outline PointedGable{{1.5f, 0}, {1.5f, 0.6f}, {1.28f, 0.66f}, {0, 2.5f}};

// Lays stones along the edge, which must run from the foot inwards. The first stretch is the
// upright side of the house and gets none, nor do the risers of the steps.
Model Coping(const Outline& edge) {
    Model coping;
    for (std::size_t i = 2; i < edge.size(); ++i) {
        const Vec2 from = edge[i - 1], to = edge[i];
        if (from.x == to.x) continue;
        // A slope needs a taller stone to look as thick as a level one. On the pointed gable the
        // edge climbs 1.84 over 1.28, so the rise is about 0.17, which is again about 0.1 measured
        // across the slope.
        const Vec2 lip(from.y == to.y ? 0.06f : 0, 0), rise(0, 0.1f + 0.05f * (to.y - from.y) / (from.x - to.x));
        coping += Extrusion({from + lip, from + lip + rise, to + rise, to}, Half - GableThickness - 0.04f, Half + 0.05f,
                            Palette::Whitewash);
    }
    return coping.Open(Axis::Down);
}

Model Gable(const Outline& edge, Paint plaster, const Model& window) {
    Outline figure = edge;
    figure.emplace_back(0, 0);
    // Drops the faces that the coping hides, the bottom, and the middle plane where the mirrored
    // half joins on. The risers stay, since no coping covers them.
    const Model wall = Extrusion(figure, Half - GableThickness, Half, plaster).Without([](Vec3, Vec3 normal) {
        return std::abs(normal.y) > 0.1f || normal.x < -0.9f;
    });
    // The window is added after the pairing, as it is already centred and would otherwise be
    // doubled.
    return (wall + Coping(edge)).Paired() + window.At({0, 0, Half});
}

Model HouseRoof(const Model& gable, Paint tiles, Paint plaster) {
    const RoofStyle style{.pitch = {{-0.3f, 0.1f}, {0.2f, 0.42f}, {1.5f, 2.2f}},
                          .tiles = tiles,
                          .ridge = tiles.With(Brush::Plain).Shaded(1.18f),
                          .trim = Palette::Whitewash,
                          .walls = plaster};
    // Front and back count as joined, which leaves those ends to the gables.
    const RoofPlan plan{{RoofEdge::Joined, RoofEdge::Eave, RoofEdge::Joined, RoofEdge::Eave}};
    // Shortened so that the shell ends at 1.4, within the gable walls, which reach from 1.26 to
    // 1.5, and does not show through their faces.
    const Model slopes = RoofShell(plan, style).Scaled({1, 1, (Half - 0.1f) / Half});
    // The chimney starts at 1.05, below the slope, and ends at 2.6, which is 0.4 above the ridge.
    // The dormer is turned to the left slope, away from it.
    return slopes + gable.Paired(Axis::Forward) + Chimney(1.55f, 2, Palette::Brick).At({0.6f, 1.05f, -0.45f}) +
           Dormer(style).Scaled(0.75f).At({0, 0.6f, 1.16f}).Turned(-90);
}

/// A square of copper that flares out over the walls.
Model Apron() {
    return Lathe({{1.5f, 0}, {1.72f, 0.1f}, {1.72f, 0.18f}}, 4, Palette::PaleStone).Open(Axis::Down).Open(Axis::Up) +
           Lathe({{1.72f, 0.18f}, {1.2f, 0.52f}, {0.8f, 1.1f}}, 4, Palette::Copper).Open(Axis::Down);
}

Model Needle() {
    const Model pinnacle = Box({0.4f, 0.7f, 0.4f}, Palette::TowerStone).Open(Axis::Down).Open(Axis::Up) +
                           Cone(0.28f, 0.85f, 4, Palette::Copper).At({0, 0.7f, 0});
    // The spire's foot is narrower than the apron at that height, so it is hidden and the spire
    // emerges further up.
    return Apron() + Lathe({{1.15f, 0.45f}, {0.62f, 2}, {0.04f, 4.6f}}, 8, Palette::Copper).Open(Axis::Down) +
           pinnacle.At({1.22f, 0.25f, 1.22f}).Around(4) + WeatherVane().At({0, 4.45f, 0});
}

Model Onion() {
    const Model drum = Cylinder(0.85f, 1.05f, 8, Palette::TowerStone).Open(Axis::Down).Open(Axis::Up) +
                       AtticWindow({0.26f, 0.48f}, Palette::PaleStone).At({0, 0.42f, 0.85f}).Around(4);
    const Outline bulb{{1.02f, 1.7f},  {0.8f, 1.9f}, {1.08f, 2.3f}, {1.02f, 2.72f},
                       {0.55f, 3.15f}, {0.2f, 3.5f}, {0.04f, 4.1f}};
    // The drum ends at 0.65 + 1.05 = 1.7, where the bulb begins. The bulb is wider and keeps its
    // underside, which can be seen from below.
    return Apron() + drum.At({0, 0.65f, 0}) + Lathe(bulb, 8, Palette::Copper) +
           Finial(Palette::Brass).At({0, 3.95f, 0});
}

Model Pyramid() {
    const RoofStyle copper{.tiles = Palette::Copper, .trim = Palette::PaleStone, .walls = Palette::TowerStone};
    return Apron() + Lathe({{1.18f, 0.54f}, {0.04f, 3.7f}}, 4, Palette::Copper).Open(Axis::Down) +
           Dormer(copper).Scaled({0.72f, 0.8f, 0.5f}).At({0, 0.5f, 1.22f}).Around(4) + WeatherVane().At({0, 3.55f, 0});
}

}  // namespace

Looks TownHouseRoofLooks(Paint plaster) {
    const Model arched = AtticWindow({0.48f, 0.78f}, Palette::Whitewash).At({0, 0.6f, 0});
    const Model round = Oculus(0.27f, Palette::Whitewash).At({0, 1, 0});
    // At 1.38 the finial stands in the middle of the gable's thickness. As part of the gable, it
    // is repeated at the back.
    const Model spiked = Gable(PointedGable, plaster, arched) + Finial(Palette::Whitewash).At({0, 2.55f, 1.38f});
    return EitherWay(
        {HouseRoof(Gable(SteppedGable, plaster, arched), Palette::Terracotta.Shaded(0.92f), plaster),
         HouseRoof(Gable(BellGable, plaster, round), Palette::Terracotta.With(Color::Hex(0xD47B48)), plaster),
         HouseRoof(spiked, Palette::Terracotta.With(Color::Hex(0x93504A)), plaster)});
}

// No quarter turns are added, since the bodies look the same from all four sides.
Looks SpireLooks() { return {Needle(), Onion(), Pyramid()}; }

}  // namespace hamletry
