/*
 * Builds plants from simple solids: trees are a trunk plus lobes or skirts of leaves, and smaller
 * plants are a few blobs, cones or lathes. A seed drives the random streams, the shapes of the
 * blobs and often a final turn by the golden angle. Heap merges lobes for the broad trees and the
 * birch, while Crown is the single mass of leaves that Heap and Bush both build on. Open ends of
 * trunks rely on the crown to hide them, so heights of trunks and crowns belong together.
 */
#include "content/nature/plants.h"

#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/core/random.h"

namespace hamletry::Plants {
namespace {

using namespace Palette;

constexpr Paint Bark{Color::Hex(0x8A6748), Brush::Grain};
constexpr Paint BirchBark{Color::Hex(0xE9E2D2), Brush::Rock};
/// Turning by this again and again spreads things evenly without ever lining them up.
constexpr float GoldenAngle = 137.5f;

/// A ball of leaves in a tree's crown.
struct Lobe {
    Vec3 center;
    float radius;
};

// The profile flares at the foot: a radius of 0.14 gives 0.238 on the ground, 0.147 at 0.25 and
// 0.112 at the top. `height` must therefore be more than 0.25.
Model Trunk(float radius, float height, Paint bark) {
    const Outline profile{{radius * 1.7f, 0}, {radius * 1.05f, 0.25f}, {radius * 0.8f, height}};
    return Lathe(profile, 5, bark).Open(Axis::Down).Open(Axis::Up).Smooth(80);
}

/// Lobes heaped into one crown, without the faces that they hide from each other.
Model Heap(const std::vector<Lobe>& lobes, Paint leaves, int seed) {
    RandomStream random(seed);
    Model crown;
    for (const Lobe& lobe : lobes) {
        // A face goes when it lies deep inside another lobe. The limit is well below the full
        // radius because lobes are flattened to 0.88 of their height, and a test against the whole
        // radius would also strip faces that still show.
        const auto hidden = [&](Vec3 at, Vec3) {
            return std::ranges::any_of(lobes, [&](const Lobe& other) {
                return &other != &lobe && glm::distance(at, other.center) < 0.68f * other.radius;
            });
        };
        const Paint tone = leaves.With(leaves.color.Mixed(LightLeaves.color, random.Range(0.f, 0.3f)));
        // Each lobe gets its own seed, or all would have the same dents. It is moved before the
        // test, which compares places in the finished crown.
        crown += Crown(lobe.radius * Vec3(1, 0.88f, 1), tone, ++seed).At(lobe.center).Without(hidden);
    }
    return crown.Gradient(1.2f, 0.88f, 3, 1.08f);
}

/// A broad crown: a ring of lobes, and a bigger one on top.
std::vector<Lobe> BroadCrown(int seed) {
    // The five lobes of the ring are 72° apart, give or take 12° each, so neighbours keep between
    // 48° and 96°.
    RandomStream random(seed);
    std::vector<Lobe> lobes{{{0.05f, 2.35f, 0}, 0.7f}};
    for (int i = 0; i < 5; ++i) {
        const Vec3 place(0, random.Range(1.6f, 1.95f), random.Range(0.52f, 0.64f));
        lobes.push_back({Yaw(72.f * i + random.Range(-12.f, 12.f)) * place, random.Range(0.46f, 0.6f)});
    }
    return lobes;
}

Model ForkedTrunk() {
    // The second bough is a copy, raised a little and turned by 215° so that the two don't stand
    // exactly opposite. The trunk's open end at 1.9 is hidden in the upper lobe, whose underside
    // is at about 2.35 - 0.88 * 0.7 = 1.73.
    const Model bough = Rod({0, 0.8f, 0}, {0, 1.55f, 0.5f}, 0.055f, 4, Bark);
    return Trunk(0.14f, 1.9f, Bark) + bough + bough.At({0, 0.12f, 0}).Turned(215);
}

/// One skirt of a fir's boughs, with a jagged hem.
Model Boughs(float radius, float height, Paint needles) {
    const Outline hem = CircleOutline(radius, 12);
    // Odd points hang down at the full radius; even ones are drawn in to 0.8 of it and lifted. The
    // outline needs an even number of points for the zigzag to close, and the modulo joins the
    // last point to the first.
    const auto point = [&](std::size_t i) {
        const Vec2 at = hem[i % hem.size()];
        return i % 2 ? Vec3(at.x, -0.06f, at.y) : Vec3(at.x * 0.8f, 0.09f, at.y * 0.8f);
    };
    needles = needles.With(Brush::Plain);
    // The two are kept apart because only the top is smoothed and shaded by height. Smoothing them
    // together could round off the edge of the hem.
    Model top, underside;
    for (std::size_t i = 0; i < hem.size(); ++i) {
        top += Polygon({point(i), point(i + 1), {0, height, 0}}, Axis::Up, needles);
        underside += Polygon({point(i), point(i + 1), {0, 0.2f, 0}}, Axis::Down, needles.Shaded(0.6f));
    }
    return top.Smooth(100).Gradient(0, 1.15f, height, 0.8f) + underside;
}

}  // namespace

Model Crown(Vec3 radii, Paint leaves, int seed) {
    // Small crowns make do with coarser blobs: the big half of a bush, at 0.3, gets detail 1 and
    // the small half, at 0.21, gets 0.
    const int detail = radii.x > 0.25f ? 1 : 0;
    return Blob(radii, leaves.With(Brush::Plain), 0.09f, seed, detail).Gradient(-radii.y, 0.78f, radii.y, 1.12f);
}

Model Blossoms(Vec3 radii, int count, Paint first, Paint second) {
    Model all;
    for (int i = 0; i < count; ++i) {
        // The height falls evenly from 0.95 and stays above -0.1, so the root below is always
        // valid. With ten blooms the last is at 0.005, level with the middle of the crown.
        const float rise = 0.95f - 1.05f * i / count;
        const Vec3 outward = Yaw(i * GoldenAngle) * Vec3(0, rise, std::sqrt(1 - rise * rise));
        const Model bloom = Lathe({{0, -0.09f}, {0.06f, 0}, {0, 0.03f}}, 5, i % 2 ? first : second).Smooth(100);
        // Multiplying by the radii per axis puts the bloom on the ellipsoid, and 0.04 lifts it out
        // of the leaves.
        all += bloom.Rotated(Quat(Axis::Up, outward)).At(outward * (radii + 0.04f));
    }
    return all;
}

Model RoundTree(Paint leaves, int seed) {
    return (ForkedTrunk() + Heap(BroadCrown(seed), leaves, seed)).Turned(seed * GoldenAngle);
}

Model AppleTree(int seed) {
    // The apples need the same lobes that Heap covers with leaves, so the crown is made once and
    // used for both.
    const std::vector<Lobe> lobes = BroadCrown(seed);
    const Model apple = Blob(Vec3(0.085f), Red.Shaded(1.1f), 0, 1, 0);
    RandomStream random(seed);
    Model tree = ForkedTrunk() + Heap(lobes, Leaves, seed);
    for (const Lobe& lobe : lobes)
        for (const float turn : {-35.f, 40.f}) {
            // Two apples per lobe, on either side of the direction away from the trunk. The upper
            // lobe stands 0.05 off the axis in BroadCrown; right on the axis it would have no such
            // direction, and a zero vector can't be normalized.
            const Vec3 outward = Yaw(turn) * Normalized(lobe.center * Vec3(1, 0, 1));
            tree +=
                apple.At(lobe.center + 0.96f * lobe.radius * Normalized(outward + random.Range(0.f, 0.9f) * Axis::Up));
        }
    return tree;
}

Model Birch(int seed) {
    const std::vector<Lobe> lobes{{{0.2f, 1.75f, 0.12f}, 0.5f},
                                  {{-0.28f, 1.95f, 0.1f}, 0.46f},
                                  {{0.04f, 2.3f, -0.22f}, 0.5f},
                                  {{0, 2.8f, 0.06f}, 0.42f}};
    // The trunk ends inside the second lobe, 0.3 from its centre, which has a radius of 0.46.
    return Trunk(0.085f, 1.9f, BirchBark) + Heap(lobes, LightLeaves.Shaded(1.08f), seed);
}

Model Fir(Paint needles, int seed) {
    // The trunk ends at 1.1, just above the peak of the lowest underside at 0.85 + 0.2 = 1.05, so
    // its open end is hidden. The hems have radii of 0.92, 0.7 and 0.48, and each tier starts
    // below the tip of the one beneath: the second at 1.57, under 2.15.
    Model tree = Trunk(0.13f, 1.1f, Bark);
    for (int tier = 0; tier < 3; ++tier)
        tree += Boughs(0.92f - 0.22f * tier, 1.3f - 0.08f * tier, needles.Shaded(1 + 0.07f * tier))
                    .Turned((seed + tier) * GoldenAngle)
                    .At({0, 0.85f + 0.72f * tier, 0});
    return tree;
}

Model Bush(Paint leaves, int seed) {
    const Model big = Crown({0.3f, 0.27f, 0.3f}, leaves, seed).At({0, 0.17f, 0});
    const Model small = Crown({0.21f, 0.18f, 0.21f}, leaves, seed + 1).At({0.28f, 0.1f, 0.06f});
    return (big + small).Turned(seed * GoldenAngle);
}

Model Toadstools() {
    const Model stalk = Cylinder(0.03f, 0.12f, 3, Whitewash).Open(Axis::Down).Open(Axis::Up);
    const Model one = stalk + Lathe({{0.1f, 0.11f}, {0.06f, 0.18f}, {0, 0.2f}}, 5, Red).Smooth(70);
    return one + one.Scaled(0.7f).At({0.17f, 0, 0.06f});
}

Model Boulder(float radius, int seed) {
    const Model stone = Blob(Vec3(1, 0.7f, 0.85f) * radius, Rock.Shaded(1.1f), 0.2f, seed, 0).Smooth(35);
    // Lifted by only a tenth of its radius, the stone sits with its lower part in the ground.
    return stone.Rotated({20, seed * GoldenAngle, 10}).At({0, radius * 0.1f, 0});
}

Model Reeds(int seed) {
    RandomStream random(seed);
    Model clump;
    for (int i = 0; i < 9; ++i) {
        const bool hasHead = i < 2;
        const float height = hasHead ? random.Range(0.7f, 0.9f) : random.Range(0.4f, 0.68f);
        const Paint green = (i % 2 ? Leaves : LightLeaves).Shaded(1.15f);
        Model blade = Cone(hasHead ? 0.014f : 0.024f, height, 3, green).Open(Axis::Down);
        if (hasHead) blade += Cylinder(0.018f, 0.15f, 4, Wood).At({0, height - 0.24f, 0});
        // Blades lean from 4° to 28°, and the two tall ones with heads stand most upright. Leaning
        // and moving out come before the turn, so that every blade leans away from the middle of
        // the clump.
        clump += blade.Rotated({4 + 3.f * i, 0, 0}).At({0, 0, 0.04f + 0.01f * i}).Turned(i * GoldenAngle);
    }
    return clump;
}

Model LilyPad(float radius) {
    Outline leaf = CircleOutline(radius, 8);
    // The centre as a last point cuts a wedge out of the leaf, between the eighth point and the
    // first.
    leaf.emplace_back(0, 0);
    return Patch(leaf, Color::Hex(0x5FA552));
}

Model WaterLily() {
    const Model petal =
        Polygon({{0, 0.01f, 0}, {-0.045f, 0.06f, 0.07f}, {0, 0.12f, 0.14f}, {0.045f, 0.06f, 0.07f}}, Pink);
    return LilyPad(0.22f) + petal.TwoSided().Around(6) + Cone(0.035f, 0.08f, 4, Yellow);
}

}  // namespace hamletry::Plants
