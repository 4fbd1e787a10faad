/*
 * Models the things that lie on the table and paints their shadows. Each is built around its own
 * origin with its foot at height 0, then turned and moved to its place relative to the table's
 * centre. A shadow is worked out from the placed model, so it follows when a thing is moved. All
 * the things are joined into one mesh and all the shadows into another, made once and hung under
 * the table as two children.
 */
#include "content/surroundings/table_things.h"

#include "content/kit/kit.h"
#include "content/surroundings/room.h"

namespace hamletry {
namespace {

constexpr Paint China{Color::Hex(0xF4EFE4)}, Paper{Color::Hex(0xEFE4C8)}, Tin{Color::Hex(0xB4B8BC)};

// A profile lists radius and height. Its 18 sides match the discs of tea, paint and soil, so their
// edges meet the walls around them.
Model Round(const Outline& profile, Paint paint) { return Lathe(profile, 18, paint).Smooth(50); }

Model Teacup() {
    // The outline climbs the outside to the rim at 9 and comes back down inside to 7.4. The tea at
    // 7.6 covers the open end, and the blue band stands slightly off the wall so that the two
    // surfaces don't coincide.
    const Model cup = Round({{3, 0.8f}, {5.2f, 3}, {6.2f, 7}, {6.3f, 9}, {5.8f, 9}, {5.6f, 7.4f}}, China) +
                      Round({{6.28f, 7.2f}, {6.36f, 8.2f}}, Palette::Blue).Open(Axis::Up).Open(Axis::Down) +
                      Patch(CircleOutline(5.62f, 18), Color::Hex(0x8A4A22)).At({0, 7.6f, 0});
    const Model handle = Arch(3, 3.6f, 0.8f, 1.1f, China).Smooth().Rotated({0, 0, -90}).At({5.4f, 5.6f, 0});
    return Round({{5, 0}, {9.6f, 1.2f}, {9.6f, 1.6f}, {4.5f, 0.8f}}, China) + cup + handle;
}

Model Book(Vec3 size, Paint cover) {
    const Model board = Box({size.x, 0.45f, size.z}, cover, 0.15f);
    const Model band =
        Box({1.1f, size.y + 0.1f, 0.7f}, Palette::Brass, 0.1f).At({0, -0.05f, size.z * 0.33f}).Paired(Axis::Forward);
    // The paper reaches 0.15 into both boards, which leaves no gap, and is 0.5 short of them on
    // every side.
    return board + board.At({0, size.y - 0.45f, 0}) + Box(size - Vec3(1, 0.6f, 1), Paper).At({0, 0.3f, 0}) +
           (Box({0.9f, size.y, size.z}, cover, 0.3f) + band).At({-size.x / 2, 0, 0});
}

Model Books() {
    // A book's height is the sum of those beneath it: 3.6, then 3.6 + 2.8 = 6.4. Change a
    // thickness and the books above must move too.
    return Book({20, 3.6f, 28}, Palette::Green) + Book({18, 2.8f, 25}, Palette::Red).Turned(12).At({0, 3.6f, 0}) +
           Book({15, 2.4f, 21}, Palette::Blue).Turned(-9).At({0, 6.4f, 0});
}

Model PaintPot(Paint paint) {
    const Paint plain = paint.With(Brush::Plain);
    return Round({{2.8f, 0}, {2.8f, 4.4f}, {3, 4.5f}, {3, 4.9f}, {2.5f, 4.9f}, {2.5f, 4.2f}}, Tin) +
           Round({{2.86f, 0.9f}, {2.86f, 3.4f}}, plain) + Patch(CircleOutline(2.52f, 18), plain).At({0, 4.4f, 0});
}

Model PaintPots() {
    return PaintPot(Palette::Terracotta) + PaintPot(Palette::Turf).At({6.8f, 0, 2}) +
           PaintPot(Palette::Ochre).At({1.6f, 0, 7}) + PaintPot(Palette::Sky).At({-6, 0, 4.5f});
}

Model Paintbrush(Paint handle, Paint tip) {
    const Model upright = Lathe({{0.2f, -13}, {0.65f, 2}, {0.5f, 6}}, 8, handle) +
                          Cylinder(0.52f, 3, 8, Tin).At({0, 6, 0}) +
                          Lathe({{0.5f, 9}, {0.72f, 10.2f}, {0.05f, 13}}, 8, tip.With(Brush::Plain));
    // Modelled upright, then laid down. The lift of 0.7 is about its greatest radius, 0.72, so it
    // rests on the table.
    return upright.Smooth().Rotated({90, 0, 0}).At({0, 0.7f, 0});
}

Model PottedPlant() {
    Model plant = Round({{5, 0}, {7, 9}, {7.7f, 9}, {7.7f, 11.5f}, {6.7f, 11.5f}, {6.6f, 10}}, Color::Hex(0xC47450)) +
                  Patch(CircleOutline(6.65f, 18), Color::Hex(0x4A382C)).At({0, 10.4f, 0});
    // The leaf is raised first so that it tilts about its foot, and only then lifted to the soil
    // at 10.4. In another order it would swing away from the pot.
    const auto leaf = [](float tilt, Paint paint) {
        return Blob({1.9f, 5.5f, 0.8f}, paint.With(Brush::Plain), 0.03f)
            .At({0, 5, 0})
            .Rotated({tilt, 0, 0})
            .At({0, 10.4f, 0});
    };
    return plant + leaf(62, Palette::DarkLeaves).Around(7) + leaf(38, Palette::Leaves).Around(5).Turned(20) +
           leaf(14, Palette::LightLeaves).Around(3);
}

std::vector<Model> Things() {
    return {Teacup().Turned(20).At({34, 0, 80}),
            Books().Turned(-28).At({82, 0, 26}),
            PaintPots().At({-8, 0, 72}),
            Paintbrush(Palette::Red, Palette::Terracotta).Turned(70).At({-32, 0, 68}),
            Paintbrush(Palette::Blue, Palette::Turf).Turned(82).At({-33, 0, 73}),
            PottedPlant().At({-82, 0, 20}),
            Book({16, 3, 22}, Color::Hex(0x8C5A6E)).Turned(75).At({12, 0, -80})};
}

/// They stand too far apart for the sun's shadow map, so their shadows are painted on the table: a soft blot over
/// the ground that each covers, as the sun sees it.
Model CastShadow(const Model& thing) {
    constexpr int Sides = 20;
    const Vec3 ray = SunRotation() * Axis::Forward;
    std::vector<Vec3> ground;
    for (const Model::Face& face : thing.Faces())
        for (const Vertex& vertex : face) ground.push_back(vertex.position - ray * (vertex.position.y / ray.y));
    // Slides each vertex along the ray to height 0. With a ray that falls 1 while going 2
    // sideways, a vertex 5 high lands 10 away. The ray must not be level, as its fall is the
    // divisor.
    const auto rim = [&](int side, float outward, float alpha) {
        const Vec3 direction = Yaw(360.f * static_cast<float>(side % Sides) / Sides) * Axis::Forward;
        // The outermost point in each of 20 directions gives a convex outline, so hollows in a
        // shadow are filled. The model needs at least one vertex.
        const Vec3 farthest = std::ranges::max(ground, {}, [&](Vec3 point) { return glm::dot(point, direction); });
        // Lifted a little so that the shadow does not flicker against the tabletop.
        return Vertex{.position = farthest + direction * outward + Axis::Up * 0.08f,
                      .color = Color::Hex(0x30283C, alpha)};
    };
    // The first face is the dark middle. It is reached through `front()` each time, because adding
    // a strip can move the faces in memory.
    std::vector<Model::Face> faces(1);
    for (int side = 0; side < Sides; ++side) {
        faces.front().push_back(rim(side, 0, 0.32f));
        // A strip that fades to nothing over 1.2. The last one asks for side 20, which wraps to 0
        // and closes the ring.
        faces.push_back({rim(side, 0, 0.32f), rim(side, 1.2f, 0), rim(side + 1, 1.2f, 0), rim(side + 1, 0, 0.32f)});
    }
    return Model(std::move(faces));
}

struct Meshes {
    MeshPtr things, shadows;
};

Meshes BuildMeshes() {
    Model things, shadows;
    // Shadows are cast one thing at a time; a single outline around them all would darken the
    // whole table.
    for (const Model& thing : Things()) {
        things += thing;
        shadows += CastShadow(thing);
    }
    return {things.Build(), shadows.Build()};
}

}  // namespace

void AddTableThings(Object& table) {
    static const Meshes meshes = BuildMeshes();
    table.AddChild("Things").Add<MeshRenderer>(meshes.things,
                                               Material{.shading = Material::Shading::Scenery, .castsShadows = false});
    table.AddChild("Shadows").Add<MeshRenderer>(meshes.shadows, Material{.baseColor = Color{}.WithAlpha(0.99f)});
}

}  // namespace hamletry
