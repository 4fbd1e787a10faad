#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace hamletry {

class DeviceEvents;

/// The program's one window, with an OpenGL ES 3 context that is current for as long as it lives.
class Window {
public:
    enum class Kind {
        Visible,    ///< Resizable, and sharp on high-density screens.
        Offscreen,  ///< Needs no display. It keeps its size, so draw into a frame buffer for any other.
    };

    /// Throws a `std::runtime_error` with a line for the player when there is no display or no OpenGL.
    Window(Kind kind, Int2 size, const std::string& title = "");
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Int2 PixelSize() const;
    /// Neither minimised nor hidden.
    bool IsShown() const;
    /// Of the display that holds the window; 1/60 s where the display does not tell.
    float RefreshPeriod() const;

    /// Reports the mouse, keys, fingers and gamepads to `InputFeed`, and makes the system's pointer follow `Input`'s.
    /// Closing the window sets `Engine::quitRequested`.
    void PumpEvents();
    /// Shows what was drawn.
    void Present();

private:
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<DeviceEvents> events;
};

}  // namespace hamletry
