#include "player/photographer.h"

#include <chrono>

#include "engine/files/files.h"
#include "engine/render/png.h"

namespace hamletry {

void Photographer::SaveScreenshot(const std::filesystem::path& file) {
    renderer.Capture();
    const auto start = std::chrono::steady_clock::now();
    const Image image = renderer.Capture();
    milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    statistics = renderer.LastPicture();
    if (const std::error_code error = Files::Write(std::filesystem::absolute(file), EncodePng(image)))
        throw std::system_error(error);
}

}  // namespace hamletry
