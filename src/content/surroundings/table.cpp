/*
 * Builds the round table and the finishes it can have. The textures are painted from functions of
 * a position between 0 and 1, and a finish joins one of them to a base colour. Styles and mesh are
 * made once, on first use, and shared afterwards. Adding a table gives it the first style, hands
 * the whole list to its switcher and sets the small things on it.
 */
#include "content/surroundings/table.h"

#include "content/kit/kit.h"
#include "content/kit/noise.h"
#include "content/surroundings/table_things.h"
#include "interface/surroundings/table_environment.h"
#include "interface/surroundings/table_material_switcher.h"

namespace hamletry {
namespace {

constexpr float Radius = 112;
/// One repeat of a table's texture.
constexpr Vec2 Repeat{120, 60};

/// The shade of boards that run along x, around 1.
float Boards(Vec2 at, float grain) {
    constexpr int Count = 4;
    // At 0.6 the product is 2.4: board 2, 0.4 of the way across. The board number also seeds the
    // noise, so the grain breaks off at a seam as it does between real boards.
    const int board = static_cast<int>(at.y * Count);
    const float across = glm::fract(at.y * Count), toSeam = std::min(across, 1 - across);
    const float rings =
        7 * across + 2.6f * SeamlessNoise(at, {3, 12}, board) + 0.3f * SeamlessNoise(at, {11, 40}, board);
    // `rings` climbs by about 7 over a board, and its fraction darkens slowly towards the end of
    // each ring. The smoothstep brings it back over the last 0.14, so the ring has no hard edge.
    const float figure =
        0.4f - std::pow(glm::fract(rings), 3.f) * glm::smoothstep(0.f, 0.14f, 1 - glm::fract(rings)) * 2;
    const float fibres = SeamlessNoise(at, {9, 230}, board + 7);
    const float seam = 1 - glm::smoothstep(0.002f, 0.012f, toSeam);
    return 1 + 0.045f * LatticeHash(board, 0, 3) + grain * (figure + 0.5f * fibres) - 0.3f * seam;
}

Color Wood(Vec2 at) {
    const float shade = Boards(at, 0.06f);
    // Green and blue fall faster than red, so dark grain turns warmer: a shade of 0.8 gives 0.8,
    // 0.75 and 0.71 before the final shading.
    return Color{shade, shade * (0.7f + 0.3f * shade), shade * (0.45f + 0.55f * shade)}.Shaded(0.88f);
}

// The grain is less than a third as strong as in bare wood, while the seams stay about as deep.
Color PaintedBoards(Vec2 at) { return Color{}.Shaded(0.9f * Boards(at, 0.018f)); }

Color Marble(Vec2 at) {
    const float drift =
        SeamlessNoise(at, {5, 3}, 1) + 0.4f * SeamlessNoise(at, {15, 8}, 2) + 0.13f * SeamlessNoise(at, {48, 24}, 3);
    // The distance from the middle of a vein, 0 to 0.5. The whole factors 3 and 2 let the veins
    // meet at the texture's edges.
    const float vein = std::abs(glm::fract(3 * at.x + 2 * at.y + 0.7f * drift) - 0.5f);
    // A thin dark line plus a wide, faint halo: 0.65 of the grey at the centre, fading outward.
    return Color{}.Mixed(Color::Hex(0x9C9CA4), 0.4f * std::exp(-vein * 30) + 0.25f * std::exp(-vein * 5));
}

Color Gingham(Vec2 at) {
    // Each direction is coloured for half of its period. The sum is 0, 1 or 2, so squares where
    // two stripes cross are twice as strong as a single stripe.
    const Vec2 stripes = glm::smoothstep(0.22f, 0.28f, glm::abs(glm::fract(at * Vec2(20, 10)) - 0.5f));
    return Color{}
        .Mixed(Color::Hex(0x6E94B4), 0.34f * (stripes.x + stripes.y))
        .Shaded(0.97f + 0.025f * SeamlessNoise(at, {200, 200}, 1));
}

TableStyle Finish(Text name, std::uint32_t base, const ImagePtr& texture, std::uint32_t swatch) {
    return {std::move(name),
            Color::Hex(swatch),
            {.shading = Material::Shading::Scenery,
             .baseColor = Color::Hex(base),
             .castsShadows = false,
             .texture = texture}};
}

std::vector<TableStyle> MakeStyles() {
    // Oak and walnut share this image and differ in their base colours.
    const ImagePtr wood = PaintImage({256, 1024}, Wood);
    return {Finish(Tr("Oak"), 0xC8A884, wood, 0xB99774), Finish(Tr("Walnut"), 0x8C634A, wood, 0x7B5741),
            Finish(Tr("Sage paint"), 0xAFC2A8, PaintImage({128, 512}, PaintedBoards), 0x9DAF97),
            Finish(Tr("Marble"), 0xE6E2DC, PaintImage({512, 256}, Marble), 0xDEDAD4),
            Finish(Tr("Gingham"), 0xF0E6D6, PaintImage({512, 256}, Gingham), 0x93AABC)};
}

/// The light falls off toward the rim, which keeps the eye on the town.
MeshPtr TableMesh() {
    const Outline top{{Radius - 9, -9}, {Radius - 9, -4.5f}, {Radius - 1, -4.5f}, {Radius, -3.4f},
                      {Radius, -1.1f},  {Radius - 1.2f, 0},  {Radius - 3, 0},     {70, 0},
                      {30, 0}};
    const Outline pedestal{{50, -120}, {46, -112}, {16, -100}, {12, -80}, {22, -50}, {13, -28}, {24, -9}};
    const Model table =
        (Lathe(top, 64, Color{}) + Lathe(pedestal, 16, Color{}.Shaded(0.6f))).Smooth(50).Tinted([](Vec3 at) {
            // The tint starts at 30 from the middle, is about half done at 70 and is full at the
            // rim.
            return Color{}.Mixed(Color::Hex(0xC4B8B4), glm::smoothstep(30.f, Radius, glm::length(Vec2(at.x, at.z))));
        });
    // The built mesh is copied so that its texture coordinates can be set before it is shared.
    auto mesh = std::make_shared<Mesh>(*table.Build());
    for (Vertex& vertex : mesh->vertices)
        vertex.uv = Vec2(vertex.position.x, vertex.position.z + vertex.position.y) / Repeat;
    return mesh;
}

}  // namespace

const std::vector<TableStyle>& TableStyles() {
    static const std::vector<TableStyle> styles = MakeStyles();
    return styles;
}

Object& AddTable(Vec3 center) {
    static const MeshPtr mesh = TableMesh();
    Object& table = Object::Create("Table").SetPosition(center);
    table.Add<MeshRenderer>(mesh, TableStyles().front().material);
    table.Add<TableEnvironment>();
    auto& switcher = table.Add<TableMaterialSwitcher>();
    // Taken from the same list in the same order, so an index means the same style in the
    // interface and in the switcher.
    for (const TableStyle& style : TableStyles()) switcher.tableMaterials.push_back(style.material);
    AddTableThings(table);
    return table;
}

}  // namespace hamletry
