#pragma once

#include <string>

#include "engine/render/image.h"

namespace hamletry {

/// A typeface from the `fonts` folder beside the program. It needs no display.
class Font {
public:
    explicit Font(std::string fileName) : fileName(std::move(fileName)) {}

    /// The advance of one line, in multiples of the font's size.
    float Width(const std::string& line) const;
    /// One line in white, its height that of the font. None for a line without width.
    ImagePtr Rasterize(const std::string& line, int pixelSize) const;

private:
    std::string fileName;
};

}  // namespace hamletry
