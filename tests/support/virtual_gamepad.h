#pragma once

#include "engine/input/controls.h"
#include "engine/platform/window.h"

namespace hamletry {

/// A gamepad that is plugged into a window for as long as it lives, and reaches the game the way a real one does.
class VirtualGamepad {
public:
    explicit VirtualGamepad(Window& window);
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;
    ~VirtualGamepad();

    void Hold(PadButton button, bool held) const;
    /// From -1 to 1.
    void Tilt(PadAxis axis, float position) const;

private:
    Window& window;
    int deviceIndex = -1;
};

}  // namespace hamletry
