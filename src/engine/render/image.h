#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace hamletry {

/// An sRGB picture with straight alpha. Row 0 is the bottom one, where v is 0.
struct Image {
    int width = 0, height = 0;
    std::vector<glm::u8vec4> pixels;
    int revision = 0;  ///< Whoever paints on an image that has been drawn already counts this up.
    /// Lets an empty image stand for one that takes long to paint, and is not needed until it is drawn.
    std::function<Image()> paintLater;

    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(width * height, glm::u8vec4(0)) {}

    Color Get(int x, int y) const {
        const Vec4 pixel = Vec4(pixels[y * width + x]) / 255.f;
        return {pixel.r, pixel.g, pixel.b, pixel.a};
    }
    void Set(int x, int y, Color color) {
        pixels[y * width + x] = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f) * 255.f + 0.5f;
    }
};

using ImagePtr = std::shared_ptr<const Image>;

}  // namespace hamletry
