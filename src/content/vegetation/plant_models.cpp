/*
 * Builds small, light plants from flat blades and a few low-sided solids. A tuft is a ring of
 * leaning blades, and Strewn sets several tufts or stalks round the middle of a slot. The flowers
 * join one tuft of leaves to strewn stalks, each with a bloom at its top. Chance comes from the
 * seed alone, so the same arguments draw the same random numbers.
 */
#include "content/vegetation/plant_models.h"

#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/core/random.h"

namespace hamletry {
namespace {

constexpr Color Root = Color::Hex(0x4C7F3C), Tip = Color::Hex(0x9FC65A);

/// One triangle with two sides. It is lit like the turf it grows from, which keeps a meadow calm.
Model Blade(float width, Vec3 tip, Color tipColor = Tip) {
    Model::Face front = MakeFace({{-width / 2, 0, 0}, {width / 2, 0, 0}, tip}, Root);
    // Corner 2 is the tip, so the blade runs from Root at the ground to this colour.
    front[2].color = tipColor;
    for (Vertex& vertex : front) vertex.normal = Axis::Up;
    // The same corners in reverse order make the back, so the blade shows from both sides while
    // its normals still point up.
    return Model({front, {front.rbegin(), front.rend()}});
}

Model Tuft(int blades, float height, RandomStream& random) {
    Model tuft;
    const float turn = random.Range(0.f, 360.f);
    for (int i = 0; i < blades; ++i) {
        const Vec3 tip = Vec3(0.15f, 1, 0.55f) * height * random.Range(0.7f, 1.f);
        tuft += Blade(0.09f + height * 0.2f, tip).At({0, 0, 0.03f}).Turned(turn + 360.f * i / blades);
    }
    return tuft;
}

/// Copies of a plant round the middle of the slot, each at a distance of its own.
Model Strewn(int count, int seed, const std::function<Model(RandomStream&)>& plant) {
    RandomStream random(seed);
    Model all;
    for (int i = 0; i < count; ++i) {
        const float distance = random.Range(0.1f, 0.26f);
        // Each plant has a sector of its own. With a count of 3 a sector is 120° and the shift at
        // most 72°, so neighbours stay at least 48° apart.
        const float angle = 360.f * (i + random.Range(0.f, 0.6f)) / count;
        all += plant(random).At({0, 0, distance}).Turned(angle);
    }
    return all;
}

}  // namespace

Model Grass(int tufts, float height, int seed) {
    return Strewn(tufts, seed, [&](RandomStream& random) { return Tuft(3, height, random); });
}

Model Blossoms(int count, Paint petals, Paint heart, int seed) {
    const Model head =
        Patch(CircleOutline(0.088f, 5), petals) + Patch(CircleOutline(0.022f, 3), heart).At({0, 0.012f, 0});
    // The stalks take the next seed, so that they do not repeat the numbers drawn for the tuft.
    return Grass(1, 0.27f, seed) + Strewn(count, seed + 1, [&](RandomStream& random) {
               const Vec3 top(0, random.Range(0.16f, 0.32f), 0.04f);
               return Blade(0.05f, top, Root) + head.Rotated(Vec3(22, 0, 0)).At(top);
           });
}

Model FlowerSpikes(int count, Paint bloom, int seed) {
    const Model spike = Lathe({{0, 0}, {0.042f, 0.06f}, {0, 0.3f}}, 3, bloom).Gradient(0, 0.85f, 0.3f, 1.2f);
    return Grass(1, 0.28f, seed) + Strewn(count, seed + 1, [&](RandomStream& random) {
               const Vec3 top(0, random.Range(0.14f, 0.27f), 0);
               // The stalk reaches 1.3 times as high as the foot of the spike, so its tip ends
               // inside the bloom and leaves no gap.
               return (Blade(0.06f, top * 1.3f, Root) + spike.At(top)).Rotated(Vec3(9, 0, 0));
           });
}

Model Shrub(int seed) {
    const Model bush = Blob({0.26f, 0.27f, 0.26f}, Palette::Leaves, 0.12f, seed, 0).At({-0.08f, 0.15f, 0}) +
                       Blob(Vec3(0.18f), Palette::LightLeaves, 0.12f, seed + 1, 0).At({0.17f, 0.07f, 0.08f});
    return bush.Without([](Vec3 center, Vec3) { return center.y < -0.03f; }).Gradient(0, 0.85f, 0.4f, 1.2f);
}

}  // namespace hamletry
