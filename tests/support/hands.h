#pragma once

#include <string_view>

#include "engine/input/controls.h"
#include "player/player.h"

namespace hamletry {

/// Works the interface with one kind of device and nothing else, through the input layer.
class Hands {
public:
    enum class Device { Mouse, Gamepad, Touch };

    Hands(Player& player, Device device) : player(player), device(device) {}

    /// Goes to a widget, presses it, and waits for what it opens. Throws when it cannot be reached.
    void Press(std::string_view widget);
    /// Builds where the middle of the screen is.
    void ClickTheTown();
    template <class Button>
    void Tap(Button button);

private:
    void PressAt(Vec2 point);
    void StepTo(const Object& widget);

    Player& player;
    Device device;
};

}  // namespace hamletry
