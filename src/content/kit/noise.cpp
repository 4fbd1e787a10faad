/*
 * Hashes lattice points into numbers, blends four of them into tiling noise, and wraps a colour
 * function in an image that runs it later.
 */
#include "content/kit/noise.h"

#include "engine/core/parallel.h"

namespace hamletry {

float LatticeHash(int x, int y, int seed) {
    std::uint32_t bits = x * 0x9E3779B1u ^ y * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 13) * 0x297A2D39u;
    // The top 24 bits fit a float exactly: 0 becomes -1, and the largest value stays just below 1.
    return (bits >> 8) / float(1 << 23) - 1;
}

float SeamlessNoise(Vec2 at, Int2 count, int seed) {
    const Vec2 scaled = glm::fract(at) * Vec2(count), cell = glm::floor(scaled);
    const Vec2 blend = glm::smoothstep(0.f, 1.f, scaled - cell);
    const auto wrapped = [count](Int2 index) {
        // With a count of 4, cell 3 blends towards index 0, so opposite edges meet without a seam.
        return Int2(index.x == count.x ? 0 : index.x, index.y == count.y ? 0 : index.y);
    };
    const Int2 low = wrapped(Int2(cell)), high = wrapped(low + 1);
    return glm::mix(glm::mix(LatticeHash(low.x, low.y, seed), LatticeHash(high.x, low.y, seed), blend.x),
                    glm::mix(LatticeHash(low.x, high.y, seed), LatticeHash(high.x, high.y, seed), blend.x), blend.y);
}

ImagePtr PaintImage(Int2 size, std::function<Color(Vec2)> colorAt) {
    auto standIn = std::make_shared<Image>();
    standIn->paintLater = [size, colorAt = std::move(colorAt)] {
        Image image(size.x, size.y);
        InParallel(size.y, [&](int y) {
            // Samples pixel centres: the first of 4 columns lies at 0.125.
            for (int x = 0; x < size.x; ++x) image.Set(x, y, colorAt((Vec2(x, y) + 0.5f) / Vec2(size)));
        });
        return image;
    };
    return standIn;
}

}  // namespace hamletry
