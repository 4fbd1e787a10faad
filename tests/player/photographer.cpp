/*
 * Draws the scene twice and saves the second picture as a PNG. Time and statistics belong to that
 * second drawing; encoding and writing are not counted.
 */
#include "player/photographer.h"

#include <chrono>

#include "engine/render/png.h"
#include "player/output.h"

namespace hamletry {

void Photographer::SaveScreenshot(const std::filesystem::path& file) {
    renderer.Capture();
    const auto start = std::chrono::steady_clock::now();
    const Image image = renderer.Capture();
    milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    statistics = renderer.LastPicture();
    WriteOutput(file, EncodePng(image));
}

}  // namespace hamletry
