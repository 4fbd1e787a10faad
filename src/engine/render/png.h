#pragma once

#include <optional>
#include <string>

#include "engine/render/image.h"

namespace hamletry {

/// The bytes of a PNG file.
std::string EncodePng(const Image& image);

/// The picture in the bytes of a PNG, JPEG, BMP or TGA file; none when they hold no picture.
std::optional<Image> DecodeImage(std::string_view bytes);

}  // namespace hamletry
