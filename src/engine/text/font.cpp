/*
 * Measures and draws single lines of text with SDL_ttf. Both go through one cache of open faces,
 * which sets a face to the requested size before handing it out.
 */
#include "engine/text/font.h"

#include <map>

#include <SDL_ttf.h>

#include "engine/files/files.h"

namespace hamletry {
namespace {

/// Lines are measured at one large size, so that the layout is the same on every screen.
constexpr int MeasuringSize = 128;

/// Each typeface is opened once and resized on demand.
TTF_Font* Opened(const std::string& fileName, int pixelSize) {
    struct Face {
        std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font{nullptr, &TTF_CloseFont};
        int pixelSize = 0;
    };
    static std::map<std::pair<std::string, bool>, Face> faces;
    // The measuring size has an entry of its own, so alternating between Width and Rasterize does
    // not resize one face back and forth.
    Face& face = faces[{fileName, pixelSize == MeasuringSize}];
    if (!face.font) {
        const auto path = Files::ShippedFolder() / "fonts" / fileName;
        if (TTF_WasInit() || TTF_Init() == 0) face.font.reset(TTF_OpenFont(path.c_str(), pixelSize));
        // The entry stays empty after a failure, so the next call tries again.
        if (!face.font) throw std::runtime_error(fmt::format("Cannot open {}: {}", path.string(), TTF_GetError()));
        TTF_SetFontHinting(face.font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    if (std::exchange(face.pixelSize, pixelSize) != pixelSize) TTF_SetFontSize(face.font.get(), pixelSize);
    return face.font.get();
}

}  // namespace

float Font::Width(const std::string& line) const {
    int width = 0;
    TTF_SizeUTF8(Opened(fileName, MeasuringSize), line.c_str(), &width, nullptr);
    return static_cast<float>(width) / MeasuringSize;
}

ImagePtr Font::Rasterize(const std::string& line, int pixelSize) const {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Blended(Opened(fileName, pixelSize), line.c_str(), {255, 255, 255, 255}), &SDL_FreeSurface);
    if (!surface) return nullptr;
    auto image = std::make_shared<Image>(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        // The surface starts with its top row and the image with its bottom one: at height 20, y =
        // 0 reads row 19. The pitch is in bytes, hence the division by 4.
        const auto* row = static_cast<const Uint32*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch / 4;
        // The top byte of each pixel is its alpha, so 0x80FFFFFF gives 128.
        for (int x = 0; x < surface->w; ++x) image->pixels[y * surface->w + x] = {255, 255, 255, row[x] >> 24};
    }
    return image;
}

}  // namespace hamletry
