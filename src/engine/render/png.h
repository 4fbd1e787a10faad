#pragma once

#include <string>

#include "engine/render/image.h"

namespace hamletry {

/// The bytes of a PNG file.
std::string EncodePng(const Image& image);

}  // namespace hamletry
