#include "engine/render/png.h"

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

}  // namespace hamletry
