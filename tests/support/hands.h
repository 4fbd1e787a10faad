#pragma once

#include <string_view>

#include "engine/input/controls.h"
#include "player/player.h"
#include "support/virtual_gamepad.h"

namespace hamletry {

/// Works the interface with one kind of device and nothing else, through the input layer. The gamepad is a virtual one.
class Hands {
public:
    enum class Device { Mouse, Gamepad, Touch };

    Hands(Player& player, Device device);

    /// Goes to a widget, presses it, and waits for what it opens. Throws when it cannot be reached.
    void Press(std::string_view widget);
    /// Builds at the point that the camera turns about.
    void ClickTheTown();
    /// Removes what is there.
    void RemoveFromTheTown();
    /// Presses a point of the screen, in pixels from its lower left corner.
    void PressAt(Vec2 point);
    template <class Button>
    void Tap(Button button);

private:
    void Push(PadButton button);
    void PointAt(Vec2 point);
    void StepTo(const Object& widget);

    Player& player;
    Device device;
    std::optional<Window> window;
    std::optional<VirtualGamepad> gamepad;
};

}  // namespace hamletry
