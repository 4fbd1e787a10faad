/*
 * Keeps a grid of surface areas and a list of lamps, and turns both into the texels of one 3D
 * texture. Surfaces are sprinkled as points into cells, and `RefreshCreases` later blurs the
 * changed cells into alpha. `RefreshLamps` compares the live lamps with those of its last call and
 * sums up the light of changed cells anew into rgb. Both work from boxes of stale cells, one for
 * each block, and each leaves the other's channels as they are.
 */
#include "engine/render/pieces/light_field.h"

#include <algorithm>
#include <span>

#include "engine/render/light.h"
#include "engine/render/linear_color.h"
#include "engine/scene/object.h"

namespace hamletry {
namespace {

/// Areas are counted in whole numbers, so that removing a piece leaves exactly nothing behind.
constexpr float UnitArea = 1024;
constexpr int BlurRadius = 2, BlockSize = 32;
// Four by four blocks, each as tall as the field.
constexpr int BlocksAcross = LightField::Size.x / BlockSize, BlocksAlong = LightField::Size.z / BlockSize;
/// The texture holds the square root of this fraction of the light, which keeps dim light smooth.
constexpr float BrightestLamps = 4;

// Weighs five neighbours 1, 2, 3, 2, 1 out of 9, so a lone 9 spreads to just those numbers. Near
// the ends of a row it mixes in cells of the next row, which is why `Blur` reads a margin that it
// then throws away.
void BlurAlong(std::vector<float>& values, int stride) {
    const std::vector<float> source = values;
    const int count = static_cast<int>(values.size());
    for (int i = 2 * stride; i < count - 2 * stride; ++i) {
        const float near = source[i - stride] + source[i + stride];
        values[i] = (3 * source[i] + 2 * near + source[i - 2 * stride] + source[i + 2 * stride]) * (1.f / 9);
    }
}

}  // namespace

// Has to be defined before `Inner`, which is worked out from it.
const LightField::Cells LightField::Whole{Int3(0), Size};
// The outermost cells stay clear, since everything beyond the field reads them.
const LightField::Cells LightField::Inner = Whole.Grown(-BlurRadius);

// A lamp at x = 0.5 with a range of 3 covers cells 13 up to, but without, 20. The box may reach
// out of the field, so callers clip it.
LightField::Cells LightField::Cells::Around(const Lamp& lamp) {
    return {Int3(glm::floor(lamp.position - lamp.range)) - Origin,
            Int3(glm::ceil(lamp.position + lamp.range)) - Origin};
}

// x runs fastest, then y, then z, as in `ForEach` and in the texture. In `Whole`, cell (1, 2, 3)
// has the index (3 * 64 + 2) * 128 + 1 = 24833.
int LightField::Cells::IndexOf(Int3 cell) const {
    const Int3 size = high - low, offset = cell - low;
    return (offset.z * size.y + offset.y) * size.x + offset.x;
}

template <class Visit>
void LightField::Cells::ForEach(Visit visit) const {
    for (int z = low.z; z < high.z; ++z)
        for (int y = low.y; y < high.y; ++y)
            for (int x = low.x; x < high.x; ++x) visit(Int3(x, y, z));
}

LightField::LightField()
    : areas(Whole.Count()),
      texels(Whole.Count(), glm::u8vec4(0)),
      staleCreases(BlocksAcross * BlocksAlong),
      staleLight(staleCreases),
      texture(GL_TEXTURE_3D, GL_RGBA8, Size) {
    // Later uploads send only changed cells, so the rest get their zeros here.
    Upload(Whole);
}

void LightField::Add(const Geometry& geometry, Footprint& footprint) {
    Footprint grains;
    const auto corner = [&](std::size_t i) { return geometry.vertices[geometry.indices[i]].position; };
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3)
        Sprinkle(corner(i), corner(i + 1), corner(i + 2), grains);
    // Brings the grains of a cell together, so that they merge into one deposit.
    std::ranges::sort(grains, {}, &Deposit::cell);
    for (const Deposit& grain : grains) {
        Apply(grain);
        if (!footprint.empty() && footprint.back().cell == grain.cell)
            footprint.back().area += grain.area;
        else
            footprint.push_back(grain);
    }
}

void LightField::Sprinkle(Vec3 a, Vec3 b, Vec3 c, Footprint& footprint) {
    const Vec3 cross = glm::cross(b - a, c - a);
    const float area = glm::length(cross) / 2;
    // Written this way round, the test also turns away NaN. Less than one counted unit would add
    // nothing.
    if (!(area * UnitArea >= 1)) return;
    // A surface counts for the cell behind it, so that a wall on the border of two cells fills the inner one.
    const Vec3 start = a - cross * (0.25f / area) - Vec3(Origin);
    // A triangle of area 2 gets 25 points of 81 units each. What rounding loses does no harm to
    // removal, which takes back the noted shares.
    const int count = static_cast<int>(std::min(1 + area * 12, 100'000.f));
    const auto share = static_cast<std::int32_t>(area * UnitArea / static_cast<float>(count));
    Vec2 weights(1.f / 3);
    // The steps are fixed, so the same triangle always gets the same points.
    for (int i = 0; i < count; ++i, weights = glm::fract(weights + Vec2(0.7548777f, 0.5698403f))) {
        // A pair beyond the triangle's long side is folded back: (0.8, 0.6) becomes (0.2, 0.4).
        const Vec2 inside = weights.x + weights.y > 1 ? 1.f - weights : weights;
        const Int3 cell = glm::floor(start + (b - a) * inside.x + (c - a) * inside.y);
        if (Cells{cell, cell + 1}.Within(Inner).IsEmpty()) continue;
        const auto index = static_cast<std::uint32_t>(Whole.IndexOf(cell));
        if (!footprint.empty() && footprint.back().cell == index)
            footprint.back().area += share;
        else
            footprint.push_back({index, share});
    }
}

// Takes out exactly what `Add` noted, so a footprint must be removed only once.
void LightField::Remove(const Footprint& footprint) {
    for (const Deposit& deposit : footprint) Apply({deposit.cell, -deposit.area});
}

void LightField::Apply(Deposit deposit) {
    areas[deposit.cell] += deposit.area;
    // Undoes `Whole.IndexOf`: 24833 gives (1, 2, 3) again.
    const Int3 cell(deposit.cell % Size.x, deposit.cell / Size.x % Size.y, deposit.cell / (Size.x * Size.y));
    // A cell at x = 40 and z = 70 belongs to block 2 * 4 + 1 = 9.
    staleCreases[cell.z / BlockSize * BlocksAcross + cell.x / BlockSize].Include({cell, cell + 1});
}

// A change reaches as far as the blur does, so each box grows by that much before it is clipped.
void LightField::RefreshCreases() {
    for (Cells& stale : staleCreases)
        if (!stale.IsEmpty()) Blur(std::exchange(stale, {}).Grown(BlurRadius).Within(Inner));
}

void LightField::Blur(Cells cells) {
    // `cells` lies in `Inner`, so even with this margin nothing outside the field is read.
    const Cells read = cells.Grown(BlurRadius);
    std::vector<float> fullness;
    fullness.reserve(read.Count());
    // Less than a whole face fills a cell, which hides the grain of the sprinkling.
    read.ForEach([&](Int3 cell) { fullness.push_back(std::min(areas[Whole.IndexOf(cell)] / (0.8f * UnitArea), 1.f)); });
    // The index of the cell one step from the lowest is the stride along that axis. One pass for
    // each axis makes a blur in all three.
    for (const Int3 axis : {Dir::Right, Dir::Up, Dir::Forward}) BlurAlong(fullness, read.IndexOf(read.low + axis));
    cells.ForEach([&](Int3 cell) {
        texels[Whole.IndexOf(cell)].a = static_cast<std::uint8_t>(fullness[read.IndexOf(cell)] * 255 + 0.5f);
    });
    Upload(cells);
}

std::vector<LightField::Lamp> LightField::LiveLamps() {
    std::vector<Lamp> live;
    for (const Light* light : Light::Live())
        if (light->type == Light::Type::Point && light->range > 0 && light->intensity > 0)
            live.push_back({light, light->Owner().Position(), Linear(light->color) * light->intensity, light->range});
    return live;
}

void LightField::RefreshLamps() {
    NoteChangedLamps();
    int waiting = 0;
    for (const Cells& stale : staleLight) waiting += stale.Count();
    // Blocks are relit whole, so the last may overdraw: with 20000 due and blocks of 15000
    // waiting, two are done and the others keep their boxes for a later picture.
    auto due = static_cast<int>(relighting.Due(waiting));
    for (Cells& stale : staleLight) {
        if (due <= 0 || stale.IsEmpty()) continue;
        due -= stale.Count();
        Relight(std::exchange(stale, {}));
    }
}

void LightField::NoteChangedLamps() {
    const std::vector<Lamp> before = std::exchange(lamps, LiveLamps());
    // Lamps keep their order, so whatever the two lists do not share in that order has changed.
    auto unmatched = lamps.begin();
    for (const Lamp& old : before) {
        // From A, B, C to A, C, D: A and C find their partners, B is noted as gone, and D is left
        // over for the last loop.
        const Lamp* now = unmatched != lamps.end() && unmatched->source == old.source ? &*unmatched++ : nullptr;
        if (now && *now == old) continue;
        // The old place has to lose its light and the new one to gain it.
        NoteChangedLamp(old);
        if (now) NoteChangedLamp(*now);
    }
    for (const Lamp& lamp : std::span(unmatched, lamps.end())) NoteChangedLamp(lamp);
}

void LightField::NoteChangedLamp(const Lamp& lamp) {
    const Cells lit = Cells::Around(lamp).Within(Inner);
    for (int block = 0; block < BlocksAcross * BlocksAlong; ++block) {
        // Block 6 starts at x = 64 and z = 32.
        const Int3 low = Int3(block % BlocksAcross, 0, block / BlocksAcross) * BlockSize;
        const Cells part = lit.Within({low, low + Int3(BlockSize, Size.y, BlockSize)});
        if (!part.IsEmpty()) staleLight[block].Include(part);
    }
}

void LightField::Relight(Cells cells) {
    // Summing from zero leaves no trace of lamps that have gone or moved.
    std::vector<Vec3> light(cells.Count(), Vec3(0));
    for (const Lamp& lamp : lamps) {
        // Taking off a half lets whole cell numbers stand for the middles of cells.
        const Vec3 center = lamp.position - Vec3(Origin) - 0.5f;
        Cells::Around(lamp).Within(cells).ForEach([&](Int3 cell) {
            const Vec3 offset = (Vec3(cell) - center) / lamp.range;
            const float squared = glm::dot(offset, offset), left = std::max(1 - squared, 0.f);
            // Fades to nothing at the range: halfway there, 0.75 squared over 2 leaves about 0.28.
            // The corners of the box lie beyond it and get 0.
            light[cells.IndexOf(cell)] += lamp.color * (left * left / (1 + 4 * squared));
        });
    }
    cells.ForEach([&](Int3 cell) {
        glm::u8vec4& texel = texels[Whole.IndexOf(cell)];
        // A light of 1 is a quarter of the brightest, whose root of 0.5 is stored as 128. Anything
        // above 4 is cut off.
        texel = {glm::sqrt(glm::min(light[cells.IndexOf(cell)] / BrightestLamps, 1.f)) * 255.f + 0.5f, texel.a};
    });
    Upload(cells);
}

void LightField::Upload(Cells cells) const {
    const Int3 size = cells.high - cells.low;
    texture.Bind(0);
    // Lets the box be read straight out of the full array by telling how long its rows and layers
    // are.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, Size.x);
    glPixelStorei(GL_UNPACK_IMAGE_HEIGHT, Size.y);
    glTexSubImage3D(GL_TEXTURE_3D, 0, cells.low.x, cells.low.y, cells.low.z, size.x, size.y, size.z, GL_RGBA,
                    GL_UNSIGNED_BYTE, &texels[Whole.IndexOf(cells.low)]);
    // These settings hold for every later upload, so they are put back.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_IMAGE_HEIGHT, 0);
}

}  // namespace hamletry
