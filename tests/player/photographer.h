#pragma once

#include <filesystem>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace hamletry {

/// Takes pictures of the open scene, with no display.
struct Photographer {
    Window window{Window::Kind::Offscreen, Screen::size};
    Renderer renderer;
    /// Of the last screenshot, drawn a second time so that first-use costs are left out.
    Renderer::Statistics statistics;
    double milliseconds = 0;

    void SaveScreenshot(const std::filesystem::path& file);
};

}  // namespace hamletry
