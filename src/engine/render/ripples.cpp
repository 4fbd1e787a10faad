/*
 * Paints a tileable sheet by summing sine waves for each pixel, once, on the first call of
 * `Ripples`; later calls share that image.
 */
#include "engine/render/ripples.h"

#include <numbers>

namespace hamletry {
namespace {

constexpr int Size = 128;
/// Whole numbers of crests across the sheet keep it seamless.
const Vec2 Waves[] = {{1, 2}, {3, -1}, {-2, 3}, {4, 2}, {-1, -4}, {5, -3}, {-6, -1}, {2, 7}, {7, 4}, {-5, 7}};

Color RippleAt(Vec2 place) {
    Vec3 slopeAndHeight(0);
    float phase = 0;
    for (const Vec2 wave : Waves) {
        // The phase more than doubles with each wave, 2.4, 7.2, 16.8, so the waves do not all
        // start together at the corner.
        const float angle = 2 * std::numbers::pi_v<float> * glm::dot(wave, place) + (phase += 2.4f + phase);
        slopeAndHeight += Vec3(glm::normalize(wave) * std::cos(angle), std::sin(angle)) / std::sqrt(glm::length(wave));
    }
    const Vec3 stored = 0.5f + slopeAndHeight * 0.17f;
    // Alpha is 1 where the height is 0 and falls to about 0.11 at a height of 1 or -1.
    return {stored.x, stored.y, stored.z, std::exp(-2.2f * std::abs(slopeAndHeight.z))};
}

ImagePtr PaintRipples() {
    auto image = std::make_shared<Image>(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) image->Set(x, y, RippleAt(Vec2(x, y) / float{Size}));
    return image;
}

}  // namespace

const ImagePtr& Ripples() {
    static const ImagePtr ripples = PaintRipples();
    return ripples;
}

}  // namespace hamletry
