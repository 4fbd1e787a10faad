/*
 * Converts images to and from file bytes in memory with stb. Both directions flip the rows, as
 * files begin with the top row and `Image` with the bottom one.
 */
#include "engine/render/png.h"

#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

namespace hamletry {

std::string EncodePng(const Image& image) {
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    stbi_flip_vertically_on_write(1);
    stbi_write_png_to_func(append, &bytes, image.width, image.height, 4, image.pixels.data(), 0);
    return bytes;
}

std::optional<Image> DecodeImage(std::string_view bytes) {
    int width = 0, height = 0;
    // This is a global setting of stb, so it is set anew before each load.
    stbi_set_flip_vertically_on_load(1);
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &width, &height, nullptr, 4);
    if (!pixels) return std::nullopt;
    Image image(width, height);
    // stb was asked for four channels, so each pixel has 4 bytes whatever the file holds.
    std::memcpy(static_cast<void*>(image.pixels.data()), pixels, 4 * image.pixels.size());
    stbi_image_free(pixels);
    if (image.pixels.empty()) return std::nullopt;
    return image;
}

}  // namespace hamletry
