/*
 * Paints one seamless square of colour factors for each Brush by calling a stroke function at the
 * middle of every pixel. Strokes multiply layers of noise with blocks: Bond or Mosaic finds the
 * block under a point, and Laid turns its depth into joint, edge and tone. Seams close because
 * block indices are wrapped before they are hashed. PaintBrushworkAhead leaves its running work in
 * `drying`, which the next PaintLayers call uses up; without it, that call paints the layers
 * itself.
 */
#include "content/kit/brushwork.h"

#include <algorithm>
#include <future>

#include "content/kit/noise.h"
#include "content/kit/paint.h"
#include "engine/core/parallel.h"

namespace hamletry {
namespace {

constexpr float Repeat = 6;
// With a repeat of 6, one pixel is about 0.0117 wide, so the joint widths below are close to a
// single pixel.
constexpr int Pixels = 512;

/// A stroke gives the factors for red, green and blue at a point of the repeat.
using Stroke = Vec3 (*)(Vec2);

// The remainder of a negative number is negative in C++, so the count is added back: Wrapped(-1,
// 6) is (-1 + 6) % 6 = 5.
int Wrapped(int index, int count) { return (index % count + count) % count; }

// `from` may be the larger end, which reverses the ramp: Ramp(0.083, 0.013, d) is one up to d =
// 0.013 and zero from 0.083 on. The two ends must differ.
float Ramp(float from, float to, float value) { return glm::smoothstep(0.f, 1.f, (value - from) / (to - from)); }

/// Soft blotches in [-1, 1], this many to a repeat.
float Noise(Vec2 at, Int2 count, int seed) { return SeamlessNoise(at / Repeat, count, seed); }

/// Blotches with a definite edge, as a loaded brush leaves them.
float Dabs(Vec2 at, Int2 count, int seed) {
    // The finer noise frays the outline. Sums beyond 0.2 either way saturate at 1 or -1, which
    // leaves flat dabs with a narrow edge between them.
    return Ramp(-0.2f, 0.2f, Noise(at, count, seed) + 0.35f * Noise(at, count * 3, seed + 1)) * 2 - 1;
}

/// Keeps ruled lines from looking ruled.
Vec2 Unsteady(Vec2 at, float amount) { return at + amount * Vec2(Noise(at, {19, 19}, 1), Noise(at, {17, 17}, 2)); }

// Warmth moves red and blue in opposite directions and green slightly: Tone(0, 0.1) is (1.1,
// 1.015, 0.9).
Vec3 Tone(float light, float warmth = 0) { return (1 + light) * Vec3(1 + warmth, 1 + warmth * 0.15f, 1 - warmth); }

/// One stone, brick or board, seen from a point on it.
struct Block {
    // Wrapped into the repeat, so a block that crosses the seam has the same luck on both sides.
    Int2 index;
    Vec2 offset;  ///< From its middle.
    float depth;  ///< How far the point lies inside its edge.

    float Luck(int seed) const { return LatticeHash(index.x, index.y, seed); }
    Vec3 OwnTone(float amount) const { return Tone(amount * Luck(3), amount * 0.45f * Luck(4)); }
};

/// Staggered rows of blocks, this many to a repeat.
Block Bond(Vec2 at, Int2 count, float unevenness, float rounding) {
    const Vec2 size = Repeat / Vec2(count);
    const int row = Wrapped(std::floor(at.y / size.y), count.y);
    // Each row is shifted half a block from the last. The row count must be even to keep the
    // stagger at the seam: of 28 rows, the last is shifted by 13.5 blocks and meets row 0, shifted
    // by none.
    const float x = at.x / size.x + row * 0.5f;
    const auto joint = [&](int column) { return column + unevenness * LatticeHash(Wrapped(column, count.x), row, 5); };
    int column = std::floor(x);
    // The floor assumes evenly spaced joints, so a joint that has moved past the point corrects
    // the column by one. With x = 3.9 and joint 4 at 3.8, column 3 becomes 4. One step is enough
    // while joints move by less than half a block.
    column += (x >= joint(column + 1)) - (x < joint(column));
    const float left = joint(column), right = joint(column + 1);
    const Vec2 offset = Vec2(x - (left + right) / 2, glm::fract(at.y / size.y) - 0.5f) * size;
    const Vec2 beyond = glm::abs(offset) - Vec2(right - left, 1) * size / 2.f + rounding;
    // Signed distance to a box shrunk by the rounding. In the middle of a 1 by 0.5 block with
    // rounding 0.1 it is -0.15, which gives a depth of 0.25, half the height.
    const float outside = glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f);
    return {{Wrapped(column, count.x), row}, offset, rounding - outside};
}

/// Irregular blocks that fill the plane.
Block Mosaic(Vec2 at, int count, float unevenness) {
    const float size = Repeat / count;
    Block nearest{};
    float first = Repeat, second = Repeat;
    for (int i = 0; i < 9; ++i) {
        const Int2 cell = Int2(glm::floor(at / size)) + Int2(i % 3 - 1, i / 3 - 1);
        // The hash takes the wrapped index but the position below takes the raw cell, so
        // neighbours across the seam keep their true distance.
        const Int2 index(Wrapped(cell.x, count), Wrapped(cell.y, count));
        const Vec2 shift(LatticeHash(index.x, index.y, 6), LatticeHash(index.x, index.y, 7));
        const Vec2 offset = at - (Vec2(cell) + 0.5f + unevenness * shift) * size;
        const float distance = glm::length(offset);
        if (distance < first) nearest = {index, offset, 0};
        // Must run before `first` changes, so that a new nearest pushes the old one into second
        // place: with 0.3 and 0.5 so far, a distance of 0.2 leaves 0.2 and 0.3.
        second = std::min(second, std::max(first, distance));
        first = std::min(first, distance);
    }
    // Zero where two middles are equally near, which is where the joints appear.
    nearest.depth = (second - first) / 2;
    return nearest;
}

/// A block with a lit upper edge and a shaded lower one, set in its joint.
Vec3 Laid(const Block& block, float variety, float jointWidth, Vec3 jointTone) {
    const float edge = Ramp(jointWidth + 0.07f, jointWidth, block.depth);
    // Relief is strongest at the joint and gone 0.07 further in. It stays within 0.09 either way,
    // and so the factor below runs from 0.93 to 1.11.
    const float relief = 0.09f * edge * glm::clamp(block.offset.y * 8, -1.f, 1.f);
    return glm::mix(jointTone, block.OwnTone(variety) * (1.02f + relief),
                    Ramp(jointWidth - 0.01f, jointWidth + 0.012f, block.depth));
}

Vec3 Plain(Vec2) { return Vec3(1); }

Vec3 Plaster(Vec2 at) {
    return Tone(0.014f * Dabs(at, {7, 10}, 10) + 0.01f * Dabs(at, {17, 26}, 12), 0.02f * Noise(at, {4, 4}, 14));
}

Vec3 Rock(Vec2 at) { return Tone(0.025f * Dabs(at, {11, 15}, 20) + 0.02f * Noise(at, {50, 50}, 22)); }

Vec3 Brick(Vec2 at) {
    return Laid(Bond(Unsteady(at, 0.008f), {12, 28}, 0.06f, 0.04f), 0.085f, 0.013f, {1.08f, 1.2f, 1.24f}) * Plaster(at);
}

Vec3 Courses(Vec2 at) {
    return Laid(Bond(Unsteady(at, 0.018f), {6, 12}, 0.24f, 0.1f), 0.085f, 0.016f, Tone(-0.27f, 0.02f)) * Rock(at);
}

Vec3 Ashlar(Vec2 at) {
    return Laid(Bond(Unsteady(at, 0.008f), {8, 16}, 0.15f, 0.05f), 0.04f, 0.008f, Tone(-0.15f, 0.03f)) * Plaster(at);
}

Vec3 Kerb(Vec2 at) {
    // The half shift puts the joints at 0.5, 1.5 and so on, with slabs centred on whole units. Six
    // unit slabs fill the repeat, hence the wrap at 6. The block's offset stays zero, so Laid adds
    // no relief.
    const Vec2 shifted = Unsteady(at, 0.008f) + 0.5f, inside = 0.5f - glm::abs(glm::fract(shifted) - 0.5f);
    const Block block{{Wrapped(shifted.x, 6), Wrapped(shifted.y, 6)}, {}, std::min(inside.x, inside.y)};
    return Laid(block, 0.04f, 0.012f, Tone(-0.22f)) * Rock(at);
}

Vec3 Grain(Vec2 at) { return Tone(0.04f * Noise(at, {6, 70}, 30) + 0.035f * Noise(at, {9, 9}, 31)); }

Vec3 Planks(Vec2 at) {
    return Laid(Bond(Unsteady(at, 0.005f), {3, 18}, 0.3f, 0.02f), 0.07f, 0.01f, Tone(-0.35f)) * Grain(at);
}

// Swapping the axes turns the planks upright; the seams still meet because the repeat is square.
Vec3 Boards(Vec2 at) { return Planks({at.y, at.x}); }

/// Overlapping rows, each of which shades the one below. `roundness` is how far a lower corner is cut away.
Vec3 Shingles(Vec2 at, Int2 count, float roundness, float variety) {
    const Vec2 size = Repeat / Vec2(count);
    // Height of a tile's lower edge, measured from its middle. `across` runs from about -1 to 1,
    // and its cube lifts the corners while the centre stays nearly level: for RoofTiles a corner
    // is 0.42 * 0.375, or about 0.16, higher.
    const auto lipAt = [&](const Block& block) {
        const float across = block.offset.x / size.x * 2;
        return size.y * (roundness * across * across * std::abs(across) + 0.05f + 0.04f * block.Luck(8) - 0.5f);
    };
    const Block block = Bond(at, count, 0.04f, 0);
    // Negative where this tile is cut away and the row below shows through.
    const float aboveLip = block.offset.y - lipAt(block);
    const Block above = Bond(at + Vec2(0, size.y), count, 0.04f, 0);
    const auto shaded = [&](const Block& tile, float belowLip) {
        return tile.OwnTone(variety) * glm::mix(0.7f, 1.07f, Ramp(-0.05f, size.y * 0.6f, belowLip));
    };
    const float gap = Ramp(0.022f, 0.004f, size.x / 2 - std::abs(block.offset.x));
    // The lip of the row above, seen from this tile's middle, is one row height further up, hence
    // the added size.y.
    const Vec3 own = shaded(block, size.y + lipAt(above) - block.offset.y) * (1 - 0.2f * gap);
    const Vec3 under = shaded(Bond(at - Vec2(0, size.y), count, 0.04f, 0), -aboveLip);
    return glm::mix(under, own, Ramp(-0.008f, 0.008f, aboveLip)) * Plaster(at);
}

Vec3 RoofTiles(Vec2 at) { return Shingles(Unsteady(at, 0.008f), {16, 16}, 0.42f, 0.075f); }
Vec3 Slates(Vec2 at) { return Shingles(Unsteady(at, 0.006f), {14, 18}, 0.1f, 0.1f); }

Vec3 Copper(Vec2 at) {
    const Vec3 streaks = Tone(0.04f * Noise(at, {36, 5}, 40), -0.05f * Dabs(at, {9, 5}, 41));
    return Laid(Bond(at, {8, 12}, 0, 0.01f), 0.04f, 0.006f, Tone(-0.17f)) * streaks;
}

/// One where a small mark lies; `share` of the places for one are taken.
float Specks(Vec2 at, int count, Vec2 radii, float share, int seed) {
    const Vec2 scaled = at / Repeat * float(count);
    const Int2 cell(scaled);
    // A share of 0.3 gives a limit of -0.4, which is 30% of the way from -1 to 1. Cells are not
    // wrapped here, so callers pass points inside the repeat, without Unsteady.
    if (LatticeHash(cell.x, cell.y, seed) > share * 2 - 1) return 0;
    const Vec2 middle =
        0.5f + 0.25f * Vec2(LatticeHash(cell.x, cell.y, seed + 1), LatticeHash(cell.x, cell.y, seed + 2));
    return Ramp(1, 0.6f, glm::length((glm::fract(scaled) - middle) / radii));
}

Vec3 Turf(Vec2 at) {
    const float meadow = 0.6f * Noise(at, {3, 3}, 50) + 0.4f * Dabs(at, {7, 7}, 51) + 0.3f * Dabs(at, {19, 19}, 53);
    const float blades = Specks(at, 26, {0.1f, 0.24f}, 0.3f, 55) - Specks(at, 21, {0.22f, 0.1f}, 0.3f, 58);
    return Tone(0.05f * meadow + 0.11f * blades, 0.04f * meadow + 0.03f * blades);
}

Vec3 Dirt(Vec2 at) {
    const float pebbles = Specks(at, 17, {0.2f, 0.15f}, 0.3f, 60), pits = Specks(at, 29, {0.18f, 0.18f}, 0.25f, 63);
    return Tone(0.03f * Dabs(at, {9, 9}, 66) + 0.13f * pebbles - 0.09f * pits, -0.05f * pebbles) * Plaster(at);
}

Vec3 Cobbles(Vec2 at) {
    const Block stone = Mosaic(at, 16, 0.3f);
    // Darkens with the square of the distance from the middle, which makes each stone look domed:
    // 1.04 at the middle, 0.995 at 0.15 from it.
    return Laid(stone, 0.08f, 0.016f, Tone(-0.24f, 0.03f)) * (1.04f - 2 * glm::dot(stone.offset, stone.offset));
}

Vec3 Flagstones(Vec2 at) {
    return Laid(Bond(Unsteady(at, 0.012f), {7, 10}, 0.22f, 0.07f), 0.055f, 0.012f, Tone(-0.2f, 0.02f)) * Rock(at);
}

Vec3 Foliage(Vec2 at) {
    const Block leaf = Mosaic(Unsteady(at, 0.04f), 20, 0.42f);
    return leaf.OwnTone(0.07f) * Tone(-0.4f * leaf.offset.y, -0.1f * leaf.offset.y);
}

constexpr Stroke Strokes[] = {Plain,     Plaster, Brick,  Courses, Ashlar, Rock,    Planks,     Boards,  Grain,
                              RoofTiles, Slates,  Copper, Turf,    Dirt,   Cobbles, Flagstones, Foliage, Kerb};
// Checks the number of strokes only. Their order must also follow Brush, and two swapped entries
// would still compile.
static_assert(std::size(Strokes) == static_cast<std::size_t>(Brush::Count));

Image PaintLayer(Stroke stroke) {
    Image layer(Pixels, Pixels);
    for (int y = 0; y < Pixels; ++y)
        for (int x = 0; x < Pixels; ++x) {
            // Halved so that factors up to two fit between zero and one: a factor of one is stored
            // as 0.5, and whoever reads the layer must double it.
            const Vec3 half = stroke((Vec2(x, y) + 0.5f) * (Repeat / Pixels)) / 2.f;
            layer.Set(x, y, {half.r, half.g, half.b});
        }
    return layer;
}

std::vector<Image> PaintAllLayers() {
    std::vector<Image> layers(std::size(Strokes));
    // The vector has its full size beforehand and each task fills its own element, so no task
    // moves or shares another's slot.
    InParallel(layers.size(), [&](std::size_t layer) { layers[layer] = PaintLayer(Strokes[layer]); });
    return layers;
}

std::future<std::vector<Image>> drying;

// get() empties the future, so work done ahead serves one call and a later call paints afresh.
std::vector<Image> PaintLayers() { return drying.valid() ? drying.get() : PaintAllLayers(); }

}  // namespace

// Calling this again while the first run is still going waits for that run, because replacing a
// future from std::async blocks until its task ends.
void PaintBrushworkAhead() { drying = std::async(std::launch::async, PaintAllLayers); }

// Hands over the function, not its result, so this call does not wait for the painting.
std::shared_ptr<const PatternSet> TownBrushwork() {
    return std::make_shared<PatternSet>(PatternSet{PaintLayers, Repeat});
}

}  // namespace hamletry
