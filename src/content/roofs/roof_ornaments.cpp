/*
 * Builds the small models that stand on roofs or sit in gables, each put together from simple
 * solids and panels. The arched and the round window share one glazing helper, and the dormer and
 * the bell turret reuse the window and the weather vane. Faces that would be hidden against a
 * slope or a cap are mostly left open.
 */
#include "content/roofs/roof_ornaments.h"

#include "content/kit/palette.h"

namespace hamletry {
namespace {

Model Glazing(const Outline& opening, Vec2 center, Paint frame) {
    Outline surround;
    // Each point moves 0.09 straight away from `center`, so no point of the opening may lie on it:
    // a zero vector cannot be normalized.
    for (Vec2 point : opening) surround.push_back(point + glm::normalize(point - center) * 0.09f);
    // Measured at the first point and the one halfway round, so the bars depend on where the
    // outline starts. The floor of 0.2 below keeps a bar from vanishing when a measure comes out
    // near zero.
    const float height = opening[opening.size() / 2].y - center.y, width = std::abs(opening[0].x);
    const Vec2 reach(std::max(width, 0.2f), std::max(std::abs(height), 0.2f));
    const Model bars = Panel(RectOutline(center - Vec2(0.025f, reach.y), center + Vec2(0.025f, reach.y)), frame) +
                       Panel(RectOutline(center - Vec2(reach.x, 0.025f), center + Vec2(reach.x, 0.025f)), frame);
    // Frame, glass and bars lie at 0.05, 0.062 and 0.074, since faces in one plane would flicker.
    return Extrusion(surround, 0, 0.05f, frame).Open(Axis::Back) +
           Panel(opening, Palette::WindowGlass).At({0, 0, 0.062f}) + bars.At({0, 0, 0.074f});
}

}  // namespace

Model Chimney(float height, int pots, Paint paint) {
    const float width = 0.2f + 0.26f * pots;
    const Model pot = Lathe({{0.1f, 0}, {0.075f, 0.24f}}, 5, Palette::Terracotta.With(Brush::Plain).Shaded(1.1f))
                          .Open(Axis::Down)
                          .Painted(Axis::Up, Palette::Gloom);
    // The shift centres the row: two pots stand at z = -0.135 and 0.135, three at -0.27, 0 and
    // 0.27.
    return Box({0.46f, height, width}, paint).Open(Axis::Down).Open(Axis::Up) +
           Box({0.6f, 0.13f, width + 0.14f}, Palette::Coping).At({0, height, 0}) +
           pot.Repeated(pots, {0, 0, 0.27f}).At({0, height + 0.13f, -0.135f * (pots - 1)});
}

Model Dormer(const RoofStyle& style) {
    constexpr float Depth = 1.65f;
    const Outline face{{-0.48f, 0}, {0.48f, 0}, {0.48f, 0.84f}, {0, 1.24f}, {-0.48f, 0.84f}};
    // Leaves the front and the two upright sides. The roof slabs cover the top, and the back lies
    // inside the slope.
    const Model body = Extrusion(face, -Depth, 0, style.walls).Without([](Vec3, Vec3 normal) {
        return std::abs(normal.y) > 0.1f || normal.z < -0.9f;
    });
    const Model slope = RoofSlab({{0, 1.33f, 0.17f}, {0.66f, 0.78f, 0.17f}, {0.66f, 0.78f, -Depth}, {0, 1.33f, -Depth}},
                                 0.11f, style.tiles, style.trim);
    return body + slope.Open(Axis::Back).Open(Axis::Left).Paired() +
           AtticWindow({0.46f, 0.62f}, style.trim).At({0, 0.22f, 0});
}

Model AtticWindow(Vec2 size, Paint frame) { return Glazing(ArchOutline(size.x, size.y, 4), {0, size.y / 2}, frame); }

Model Oculus(float radius, Paint frame) { return Glazing(CircleOutline(radius, 8), {0, 0}, frame); }

Model Finial(Paint paint) {
    return Lathe({{0.13f, 0}, {0.04f, 0.22f}, {0.11f, 0.34f}, {0.03f, 0.45f}, {0, 0.72f}}, 4, paint).Open(Axis::Down);
}

Model WeatherVane() {
    const Model pennant = Panel({{0, 0.62f}, {0.62f, 0.6f}, {0.46f, 0.75f}, {0.62f, 0.9f}, {0, 0.88f}}, Palette::Brass);
    return (Finial(Palette::Brass) + Cylinder(0.02f, 1, 3, Palette::Iron) + pennant.TwoSided()).Turned(25);
}

Model Cupola(Paint posts, Paint cap) {
    const Model post = Box({0.11f, 0.62f, 0.11f}, posts).Open(Axis::Up).Open(Axis::Down).At({0.33f, 0.5f, 0.33f});
    const Model bell = Lathe({{0.2f, 0.68f}, {0.13f, 0.8f}, {0.1f, 1}, {0, 1.1f}}, 6, Palette::Brass).Smooth();
    // The base starts below the origin so that it sinks into the roof. The posts end at 1.12, just
    // inside the cap that starts at 1.1, and the vane starts below the cap's tip at 1.8 to wrap
    // round it.
    return Lathe({{0.42f, -0.1f}, {0.42f, 0.42f}, {0.48f, 0.5f}}, 4, posts).Open(Axis::Down) + post.Around(4) + bell +
           Lathe({{0.58f, 1.1f}, {0.3f, 1.3f}, {0.05f, 1.8f}}, 4, cap) + WeatherVane().At({0, 1.7f, 0});
}

}  // namespace hamletry
