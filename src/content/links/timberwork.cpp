/*
 * Builds the posts, lanterns, railings and decks for other models out of a few boxes, lathes and
 * beams. Faces that a neighbouring part covers are left out. Heights count from the deck at y = 0,
 * and RailHeight ties balusters and handrails together.
 */
#include "content/links/timberwork.h"

#include "content/kit/kit.h"
#include "engine/core/random.h"

namespace hamletry::Timberwork {

Model CappedPost(float width, float height) {
    const float half = width / 2, cap = half + 0.03f;
    return Box({width, height, width}, Palette::Wood.Shaded(0.85f)).Open(Axis::Up) +
           Lathe({{cap, 0}, {cap, 0.05f}, {0, 0.14f}}, 4, Palette::PaleWood).At({0, height, 0});
}

Model PostLantern() {
    const Model foot = Lathe({{0.04f, 0}, {0.04f, 0.04f}, {0.1f, 0.09f}}, 6, Palette::Iron);
    // The glass starts where the foot ends, at 0.09, and stops where the hood begins, at 0.33.
    // FlameHeight, 0.2, has to stay between the two.
    const Model glass = Lathe({{0.085f, 0.09f}, {0.13f, 0.33f}}, 6, Palette::LampGlass).Open(Axis::Up).Open(Axis::Down);
    const Model hood = Lathe({{0.17f, 0.33f}, {0.04f, 0.44f}, {0, 0.54f}}, 6, Palette::Iron);
    return foot + glass + hood;
}

Model Baluster(Vec3 foot, float height) {
    return Box({0.06f, height, 0.06f}, Palette::Wood).Open(Axis::Up).Open(Axis::Down).At(foot);
}

Model Handrail(Vec3 from, Vec3 to) { return Beam(from, to, {0.11f, 0.08f}, Palette::PaleWood).At({0, RailHeight, 0}); }

Model Balustrade(Vec3 from, Vec3 to, int balusters) {
    // `balusters` must be above zero. The first one stands half a step in: four on a length of 1
    // stand at 0.125, 0.375, 0.625 and 0.875, and the next length goes on at 1.125, again 0.25
    // away.
    const Vec3 step = (to - from) / static_cast<float>(balusters);
    return Handrail(from, to) + Baluster(from + step / 2.f).Repeated(balusters, step);
}

Model Planking(float width, int planks, int seed) {
    constexpr float Gap = 0.012f;
    RandomStream random(seed);
    Model deck;
    for (int i = 0; i < planks; ++i) {
        // With four planks the first runs from -0.488 to -0.262, as each gives up the gap at both
        // ends. The random shift leaves the ends of the planks uneven by up to 0.025.
        const float back = -0.5f + static_cast<float>(i) / planks, shift = random.Range(-0.025f, 0.025f);
        const Paint paint = Palette::Planks.With(Brush::Grain).Shaded(random.Range(0.9f, 1.12f));
        deck += Slab({shift - width / 2, -0.08f, back + Gap}, {shift + width / 2, 0, back + 1.f / planks - Gap}, paint);
    }
    return deck;
}

}  // namespace hamletry::Timberwork
