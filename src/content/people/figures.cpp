/*
 * Dresses eight townsfolk and binds them to the skeleton. Each figure's function chooses colours
 * and models for head and chest and passes them to `Person`; `Bound` then builds the parts, welds
 * their vertices and files each under the index of its bone. `Figures` does this once, on the
 * first call, and hands out the same meshes from then on.
 */
#include "content/people/figures.h"

#include <algorithm>

#include "content/people/anatomy.h"

namespace hamletry {
namespace {

constexpr Color Fair = Color::Hex(0xFFD9BC), Rosy = Color::Hex(0xF7C4A2), Tan = Color::Hex(0xDDA377),
                Brown = Color::Hex(0xC28A5E), Deep = Color::Hex(0xA26B48);
constexpr Color Black = Color::Hex(0x44323A), Chestnut = Color::Hex(0x6E4129), Ginger = Color::Hex(0xDB6B2C),
                Blond = Color::Hex(0xF0C45C), Silver = Color::Hex(0xE9E6EA);
constexpr Color White = Color::Hex(0xFDF8EE), Navy = Color::Hex(0x31508C), Scarlet = Color::Hex(0xE2443C),
                Sunny = Color::Hex(0xFFC928), Teal = Color::Hex(0x25A6A0), Plum = Color::Hex(0x9259B5),
                Rose = Color::Hex(0xF58BB0), Denim = Color::Hex(0x4884CF), Tangerine = Color::Hex(0xF7892E),
                Straw = Color::Hex(0xEFD288), Leather = Color::Hex(0x6A4430);

Model Bead(float radius, Color color) { return Blob(Vec3(radius), color, 0, 1, 0); }

/// Hats sit on the back of the head, so that faces show from above.
Model Worn(const Model& hat, float height, float roll = 0) {
    // The hat is lifted before it is turned, so it slides back over the head instead of tipping on
    // the spot.
    return hat.At({0, height, 0}).Rotated(Vec3(-20, 0, roll));
}

Model Buttons(Color color) {
    // The step back of 0.011 for 0.1 of height follows the chest, whose radius shrinks by 0.013
    // over that height, times 0.86 for its flattened depth.
    return Panel(CircleOutline(0.022f, 5), color).At({0, 0.15f, 0.162f}).Repeated(2, {0, 0.1f, -0.011f});
}

Model Bib(Color color) {
    // Keeps the front of a band that would otherwise go all the way round.
    return Band(0.07f, 0.3f, color).Without([](Vec3 center, Vec3) { return center.z < 0.05f; });
}

Model Scarf(Color color) {
    return Hoop({{0.13f, 0.33f}, {0.175f, 0.385f}, {0.13f, 0.45f}}, color, 8) +
           Beam({0.06f, 0.37f, 0.14f}, {0.09f, 0.17f, 0.165f}, {0.08f, 0.03f}, color);
}

Model Flower(Color petals) {
    // The petal is shifted up from the flower's middle, so turning it by 72 degrees five times
    // lays out the ring. The yellow centre sits 0.008 in front, so that it is not buried.
    const Model petal = Panel(CircleOutline(0.035f, 5), petals).At({0, 0.05f, 0});
    Model flower = Panel(CircleOutline(0.026f, 6), Sunny).At({0, 0, 0.008f});
    for (float angle = 0; angle < 360; angle += 72) flower += petal.Rotated(Vec3(0, 0, angle));
    return flower;
}

FigureParts Fisher() {
    const Model hat = Round({{0.29f, 0.03f}, {0.39f, -0.03f}, {0.275f, 0.09f}, {0.2f, 0.22f}, {0, 0.27f}}, Sunny);
    const Model beard = OnHead(Ball(0.13f, Silver).Scaled({1.3f, 0.8f, 0.7f}), 0, -52) +
                        OnHead(Blob({0.075f, 0.1f, 0.06f}, Silver, 0, 1, 0), 48, -39).Paired();
    // Looks are filled in by position: skin, hair, top, sleeves, bottom, shoes, then the skirt.
    // The beard is added after `Worn`, so it stays on the chin while the hat tilts.
    return Person({Rosy, Silver, Sunny, Sunny, Navy, Scarlet}, Worn(hat, 0.14f) + beard, Buttons(Navy));
}

FigureParts Baker() {
    const Model toque = Round({{0.22f, 0}, {0.205f, 0.11f}, {0.3f, 0.17f}, {0.27f, 0.28f}, {0, 0.33f}}, White);
    const Model whisker = Blob({0.07f, 0.03f, 0.03f}, Chestnut, 0, 1, 0).Rotated(Vec3(0, 0, 12));
    return Person({Fair, Chestnut, Scarlet, White, Leather, Black},
                  Worn(toque.Open(Axis::Down), 0.2f, 8) + OnHead(whisker, 12, -21).Paired(), Bib(White));
}

FigureParts Schoolgirl() {
    const Model bunch =
        Ball(0.11f, Ginger).Scaled({0.9f, 1.3f, 0.9f}).Rotated(Vec3(0, 0, 32)).At({0.38f, -0.06f, -0.06f});
    const Model pigtail = bunch + Bead(0.06f, Sunny).At({0.315f, 0.07f, -0.05f});
    return Person({Fair, Ginger, Teal, White, Teal, Scarlet, true}, pigtail.Paired(), Band(0.33f, 0.42f, White, 0.02f));
}

FigureParts Sailor() {
    const Model cap = Round({{0.23f, 0.05f}, {0.3f, 0.11f}, {0.24f, 0.16f}, {0, 0.17f}}, White) +
                      Hoop({{0.245f, -0.02f}, {0.235f, 0.06f}}, Navy) + Bead(0.065f, Scarlet).At({0, 0.21f, 0});
    // The stripes stay on one side of the bend at 0.3, each being a straight strip.
    const Model stripes = Band(0.1f, 0.15f, Navy) + Band(0.2f, 0.25f, Navy) + Band(0.3f, 0.34f, Navy);
    return Person({Brown, Black, White, White, Navy, Black}, Worn(cap, 0.22f, -12), stripes);
}

FigureParts Grandmother() {
    const Model rim = Ring(0.072f, 0.013f, Leather, 8);
    // The rims are centred almost where `Eyes` puts the eyes, 23 degrees out and 5 down, and stand
    // further off than the glints. Move both together.
    const Model glasses = OnHead(rim, 22, -5, 0.018f).Paired() +
                          OnHead(Panel(RectOutline({-0.045f, 0}, {0.045f, 0.012f}), Leather), 0, -3, 0.02f);
    // Turned 180 degrees to the back of the head. Its centre is 0.39 out with a radius of 0.135,
    // so it sinks a little into the head.
    const Model bun = OnHead(Ball(0.135f, Silver, 8), 180, 66, 0.1f);
    return Person({Rosy, Silver, Plum, Plum, Plum, Black, true}, bun + glasses, Scarf(Rose));
}

FigureParts Gardener() {
    const Model hat = Round({{0.25f, 0}, {0.44f, 0.01f}, {0.245f, 0.055f}, {0.2f, 0.19f}, {0, 0.22f}}, Straw) +
                      Hoop({{0.255f, 0.05f}, {0.235f, 0.11f}}, Scarlet);
    const Color shirt = Color::Hex(0x6CC05A);
    return Person({Tan, Chestnut, shirt, shirt, Denim, Leather}, Worn(hat, 0.18f),
                  Bib(Denim) + Buttons(Sunny).At({0, 0, 0.004f}));
}

FigureParts Schoolboy() {
    const Model hat = Round({{0.29f, 0.07f}, {0.22f, 0.21f}, {0, 0.29f}}, Scarlet) +
                      Hoop({{0.29f, -0.01f}, {0.325f, 0.035f}, {0.28f, 0.095f}}, White) +
                      Ball(0.085f, White).At({0, 0.34f, 0});
    // The satchel is part of the chest model, so it leans and turns with the chest.
    const Model satchel = Box({0.22f, 0.2f, 0.1f}, Tangerine).At({0, 0.11f, -0.18f});
    return Person({Fair, Blond, Denim, Denim, Leather, Black}, Worn(hat, 0.11f), Scarf(Scarlet) + satchel);
}

FigureParts Florist() {
    const Model puffs = OnHead(Ball(0.145f, Black, 8), 100, 46, 0.1f).Paired();
    // The flower stands 0.062 off the skull to clear the hair, which is 0.028 thick before its
    // locks.
    return Person({Deep, Black, Tangerine, Sunny, Tangerine, Teal, true}, puffs + OnHead(Flower(White), 40, 33, 0.062f),
                  Band(0.1f, 0.16f, White));
}

/// Figures are placed anew for every picture, so it pays to let smooth faces share their corners.
MeshPtr Welded(const Mesh& loose) {
    auto mesh = std::make_shared<Mesh>();
    for (std::uint32_t index : loose.indices) {
        const Vertex& corner = loose.vertices[index];
        // Corners merge if they share a place and a colour and their normals are within about 11
        // degrees, so hard edges and colour borders stay sharp. The search is linear, which makes
        // the cost grow with the square of the vertex count.
        const auto twin = std::ranges::find_if(mesh->vertices, [&](const Vertex& other) {
            return glm::distance(corner.position, other.position) < 1e-4f &&
                   glm::dot(corner.normal, other.normal) > 0.98f && corner.color == other.color;
        });
        // Without a twin this is the index that the corner is about to get: with 5 vertices so far
        // it writes 5, and the corner becomes vertex 5. It must precede the `push_back`, which
        // changes the end and may invalidate `twin`.
        mesh->indices.push_back(static_cast<std::uint32_t>(twin - mesh->vertices.begin()));
        if (twin == mesh->vertices.end()) mesh->vertices.push_back(corner);
    }
    return mesh;
}

SkinnedMeshPtr Bound(std::string name, const FigureParts& parts) {
    SkinnedMesh mesh{std::move(name)};
    // The parts are pushed in the order of the bones, and `bone` is stored with each.
    for (std::size_t bone = 0; bone < Bone::Count; ++bone) mesh.parts.push_back({bone, Welded(*parts[bone].Build())});
    return std::make_shared<const SkinnedMesh>(std::move(mesh));
}

}  // namespace

const std::vector<SkinnedMeshPtr>& Figures() {
    static const std::vector figures{
        Bound("Fisher", Fisher()),           Bound("Baker", Baker()),
        Bound("Schoolgirl", Schoolgirl()),   Bound("Sailor", Sailor()),
        Bound("Grandmother", Grandmother()), Bound("Gardener", Gardener()),
        Bound("Schoolboy", Schoolboy()),     Bound("Florist", Florist()),
    };
    return figures;
}

}  // namespace hamletry
