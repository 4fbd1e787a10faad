#pragma once

#include <optional>

#include <SDL.h>

#include "engine/core/math.h"

namespace hamletry {

/// Stands between a window's devices and `InputFeed`. All gamepads act as one, and may come and go at any time.
class DeviceEvents {
public:
    explicit DeviceEvents(SDL_Window& window);

    void Report(const SDL_Event& event);
    /// Gives the system's pointer the place, visibility and lock that the game asked for.
    void UpdateSystemPointer();

private:
    void ReportMotion(const SDL_MouseMotionEvent& motion);
    void ReportFinger(const SDL_TouchFingerEvent& finger) const;
    void WarpTo(Vec2 pixel);
    Vec2 PixelAt(Int2 point) const;
    Vec2 PixelSize() const;
    /// The size in the system's units, of which a high-density screen has fewer than pixels.
    Vec2 PointSize() const;

    SDL_Window& window;
    std::optional<Int2> warpedTo;
};

}  // namespace hamletry
