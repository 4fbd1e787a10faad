/*
 * Models whole storeys and cornices for two kinds of building. Course runs a profile round the
 * square plan as rings, Lid adds level faces, and small helpers repeat on other sides what is
 * drawn once. A storey starts from a shell and gains mouldings and corner pieces according to its
 * Storey value; an Upper one returns early, without a floor or foot. The cornice brings the roof,
 * so it belongs on the highest storey.
 */
#include "content/tiles/storeys.h"

#include "content/kit/palette.h"
#include "content/kit/relief.h"
#include "content/kit/simplify.h"
#include "content/tiles/corner_style.h"

namespace hamletry {
namespace {

constexpr float Size = 3, TowerCut = 0.5f;

/// A profile of (stand-out, height) points, run right round a storey whose corners are cut by this much.
Model Course(const Outline& profile, float cut, Paint paint) {
    std::vector<std::vector<Vec3>> rings;
    for (Vec2 point : profile) {
        auto& ring = rings.emplace_back();
        // Growing the cut by 0.586 of the stand-out, about 2 - √2, moves the cut faces out as far
        // as the sides. With a cut of 0.5 and a stand-out of 0.1, the ring is 3.2 wide and cut by
        // 0.5586.
        for (Vec2 corner : ChamferedOutline(Vec2(Size + 2 * point.x), cut + 0.586f * point.x))
            ring.emplace_back(corner.x, point.y, corner.y);
    }
    // Drops the faces that span the first and last ring, whose centres are near the axis; the side
    // faces lie about 1.5 or more away from it.
    return Loft(rings, paint).Without([](Vec3 center, Vec3) { return glm::length(Vec2(center.x, center.z)) < 1; });
}

Model Lid(float cut, float height, Paint paint) {
    return Patch(ChamferedOutline(Vec2(Size), cut), paint).At({0, height, 0});
}

Model OnFront(const Model& relief) { return relief.At({0, 0, Size / 2}); }
Model OnEverySide(const Model& relief) { return OnFront(relief).Around(4); }
Model AtEveryCorner(const Model& post) { return Simplified(OnEverySide(post.At({-Size / 2, 0, 0}).Paired())); }

Model Crest(Paint field) {
    const Outline shield{{0, 0}, {0.14f, 0.1f}, {0.16f, 0.3f}, {-0.16f, 0.3f}, {-0.14f, 0.1f}};
    return Relief(shield, 0.06f, field) + Panel(CircleOutline(0.06f, 6), Palette::Brass).At({0, 0.17f, 0.075f});
}

Model Drainpipe() {
    return Cylinder(0.045f, Size, 5, Palette::Copper.With(Brush::Plain).Shaded(0.8f))
        .Open(Axis::Down)
        .Smooth(80)
        .At({1.22f, 0, -1.6f});
}

/// A corner buttress from its side view, as (distance from the tower's axis, height) points.
Model Buttresses(Outline side, Paint paint) {
    // The side view is closed at 1.7 from the axis, just behind the tower's cut corner at 1.77, so
    // the open back is hidden in the wall.
    side.insert(side.end(), {{1.7f, side.back().y}, {1.7f, side.front().y}});
    return Extrusion(side, -0.23f, 0.23f, paint).Open(Axis::Left).Turned(45).Around(4);
}

}  // namespace

Model TownHouseStorey(Storey storey, Paint plaster) {
    const Paint trim = Palette::Whitewash;
    const Model shell = Course({{0, 0}, {0, Size}}, 0, plaster).Gradient(0, 0.95f, Size, 1.02f) + Drainpipe();
    const Model pilasters = AtEveryCorner(Post(Joint::Outer, 0.16f, trim));
    // This band straddles y = 0 and covers the seam with the storey below.
    if (storey == Storey::Upper)
        return shell + pilasters + Course({{0, -0.1f}, {0.1f, -0.06f}, {0.1f, 0.06f}, {0, 0.1f}}, 0, trim);

    const Paint foot = storey == Storey::OnBuilding ? trim : Palette::Coping.With(Brush::Rock);
    const Model base = shell + Lid(0, 0, Palette::Planks).InsideOut() +
                       Course({{0, 0.005f}, {0.11f, 0.005f}, {0.11f, 0.1f}, {0, 0.14f}}, 0, foot);
    return base + (storey == Storey::Fronted ? AtEveryCorner(Quoins(0.17f, trim)) : pilasters);
}

Model TownHouseCornice() {
    return Course({{0.03f, 2.66f}, {0.03f, 2.78f}, {0.15f, 2.86f}, {0.15f, 2.96f}, {0, Size}}, 0, Palette::Whitewash) +
           Lid(0, Size, Palette::Flagstones.With(Color::Hex(0xD3A585)));
}

Model TowerStorey(Storey storey) {
    const Paint stone = Palette::TowerStone.Shaded(1.04f), trim = TowerTrim;
    // The lid lies 0.02 low, so that it does not share a plane with the cornice's roof at 3.
    const Model shell = Course({{0, 0}, {0, Size}}, TowerCut, stone) + Lid(TowerCut, Size - 0.02f, trim);
    if (storey == Storey::Upper)
        return shell + Course({{0, -0.12f}, {0.1f, -0.06f}, {0.1f, 0.04f}, {0, 0.12f}}, TowerCut, trim) +
               Buttresses({{1.98f, 0}, {1.98f, 2.98f}}, stone.With(stone.color.Mixed(trim.color, 0.45f)));

    const float reach = storey == Storey::OnBuilding ? 2.04f : 2.11f;
    // From 1.85 up the buttresses reach 1.98, as those of an Upper storey do, so the two line up.
    const Model base = shell + Lid(TowerCut, 0, stone).InsideOut() +
                       Course({{0, 0.005f}, {0.11f, 0.005f}, {0.11f, 0.1f}, {0, 0.14f}}, TowerCut, trim) +
                       Buttresses({{reach, 0}, {reach, 1.5f}, {1.98f, 1.85f}, {1.98f, 2.98f}},
                                  stone.With(stone.color.Mixed(trim.color, 0.45f)));
    const Model arms = OnFront(Crest(Palette::Red).At({0.82f, 2.05f, 0}).Paired());
    return (storey == Storey::Fronted ? base + arms : base).Gradient(0, 0.9f, 2, 1);
}

Model TowerCornice() {
    const Paint trim = TowerTrim.Shaded(1.06f);
    const Model corbel = Bracket(0.17f, 0.26f, 0.13f, trim.Shaded(0.92f)).At({-0.78f, 2.74f, 0});
    // The cornice is square, while the tower's corners are cut. Each squinch starts as a line on
    // the cut face at 2.3 and widens to fill the corner at 2.75.
    const Model squinch = Loft({{{1, 2.3f, 1.5f}, {1.5f, 2.3f, 1}, {1.25f, 2.3f, 1.25f}},
                                {{1, 2.75f, 1.5f}, {1.5f, 2.75f, 1}, {1.55f, 2.75f, 1.55f}}},
                               trim);
    return Course({{0, 2.74f}, {0.14f, 2.74f}, {0.14f, 2.96f}, {0, Size}}, 0, trim.With(Brush::Kerb)) +
           Lid(0, 2.74f, trim).InsideOut() + OnEverySide(corbel.Repeated(4, {0.52f, 0, 0})) + squinch.Around(4) +
           Lid(0, Size, Palette::Cobbles);
}

}  // namespace hamletry
