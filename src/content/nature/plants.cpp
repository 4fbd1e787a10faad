#include "content/nature/plants.h"

#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/core/random.h"

namespace hamletry::Plants {
namespace {

using namespace Palette;

constexpr Paint Bark{Color::Hex(0x76543A), Brush::Grain};
constexpr Paint BirchBark{Color::Hex(0xE9E2D2), Brush::Rock};
/// Turning by this again and again spreads things evenly without ever lining them up.
constexpr float GoldenAngle = 137.5f;

const Vec3 RoundCrown{0.95f, 0.8f, 0.95f}, RoundCrownCenter{0, 2.3f, 0};

Model Trunk(float radius, float height, Paint bark) {
    const Outline profile{{radius * 1.7f, 0}, {radius * 1.05f, 0.25f}, {radius * 0.8f, height}};
    return Lathe(profile, 5, bark).Open(Axis::Down).Open(Axis::Up).Smooth(80);
}

/// One skirt of a fir's boughs, with a jagged hem.
Model Boughs(float radius, float height, Paint needles) {
    const Outline hem = CircleOutline(radius, 12);
    const auto point = [&](std::size_t i) {
        const Vec2 at = hem[i % hem.size()];
        return i % 2 ? Vec3(at.x, -0.06f, at.y) : Vec3(at.x * 0.8f, 0.09f, at.y * 0.8f);
    };
    Model top, underside;
    for (std::size_t i = 0; i < hem.size(); ++i) {
        top += Polygon({point(i), point(i + 1), {0, height, 0}}, Axis::Up, needles);
        underside += Polygon({point(i), point(i + 1), {0, 0.2f, 0}}, Axis::Down, needles.Shaded(0.6f));
    }
    return top.Smooth(100).Gradient(0, 1.15f, height, 0.8f) + underside;
}

}  // namespace

Model Crown(Vec3 radii, Paint leaves, int seed) {
    const int detail = radii.x > 0.3f ? 1 : 0;
    return Blob(radii, leaves, 0.11f, seed, detail).Gradient(-radii.y, 0.74f, radii.y, 1.14f);
}

Model Blossoms(Vec3 radii, int count, Paint first, Paint second) {
    Model all;
    for (int i = 0; i < count; ++i) {
        const float rise = 0.95f - 1.05f * i / count;
        const Vec3 outward = Yaw(i * GoldenAngle) * Vec3(0, rise, std::sqrt(1 - rise * rise));
        const Model bloom = Lathe({{0, -0.09f}, {0.06f, 0}, {0, 0.04f}}, 4, i % 2 ? first : second).Smooth(100);
        all += bloom.Rotated(Quat(Axis::Up, outward)).At(outward * (radii + 0.04f));
    }
    return all;
}

Model RoundTree(Paint leaves, int seed) {
    const Model side = Crown({0.6f, 0.5f, 0.6f}, leaves.Shaded(0.94f), seed + 1).At({0.62f, 1.82f, 0.2f});
    const Model bough = Rod({0, 1.0f, 0}, {0.55f, 1.6f, 0.18f}, 0.06f, 4, Bark);
    const Model crown = Crown(RoundCrown, leaves, seed).At(RoundCrownCenter);
    return (Trunk(0.15f, 1.7f, Bark) + bough + side + crown).Turned(seed * GoldenAngle);
}

Model AppleTree(int seed) {
    const Model apples = Blossoms(RoundCrown / 1.5f, 12, Red, Red.Shaded(1.15f)).Scaled(1.5f);
    return Trunk(0.15f, 1.7f, Bark) +
           (Crown(RoundCrown, Leaves, seed) + apples).At(RoundCrownCenter - Vec3(0, 0.2f, 0));
}

Model Birch(int seed) {
    return Trunk(0.09f, 1.7f, BirchBark) +
           Crown({0.62f, 1.05f, 0.62f}, LightLeaves.Shaded(1.06f), seed).At({0, 2.3f, 0});
}

Model Fir(Paint needles, int seed) {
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
    return stone.Turned(seed * GoldenAngle).At({0, radius * 0.25f, 0});
}

Model Reeds(int seed) {
    RandomStream random(seed);
    Model clump;
    for (int i = 0; i < 7; ++i) {
        const float height = random.Range(0.5f, 0.9f);
        Model blade = Cone(0.02f, height, 3, i % 2 ? Leaves : LightLeaves).Open(Axis::Down);
        if (i % 3 == 0) blade += Cylinder(0.022f, 0.16f, 3, Timber.Shaded(1.2f)).At({0, height - 0.24f, 0});
        clump += blade.Rotated({random.Range(3.f, 17.f), 0, 0}).At({0, 0, 0.04f + 0.014f * i}).Turned(i * GoldenAngle);
    }
    return clump;
}

Model LilyPad(float radius) {
    Outline leaf = CircleOutline(radius, 8);
    leaf.emplace_back(0, 0);
    return Patch(leaf, LightLeaves.With(Brush::Plain).Shaded(0.9f));
}

Model WaterLily() {
    const Model petal =
        Polygon({{0, 0.01f, 0}, {-0.045f, 0.06f, 0.07f}, {0, 0.12f, 0.14f}, {0.045f, 0.06f, 0.07f}}, Pink);
    return LilyPad(0.22f) + petal.TwoSided().Around(6) + Cone(0.035f, 0.08f, 4, Yellow);
}

}  // namespace hamletry::Plants
