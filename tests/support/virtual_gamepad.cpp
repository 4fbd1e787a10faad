/*
 * Plugs a virtual SDL joystick in and passes button and axis changes to it. Events are pumped
 * through the window after every change, so that the game hears of it as it would from a real
 * device. The game itself must open the joystick when it is attached; until then, holding a button
 * or tilting a stick throws.
 */
#include "support/virtual_gamepad.h"

#include <map>
#include <stdexcept>

#include <SDL.h>

namespace hamletry {
namespace {

/// As they are printed on a gamepad's layout.
const std::map<PadButton, const char*> ButtonNames = {{PadButton::South, "a"},
                                                      {PadButton::East, "b"},
                                                      {PadButton::West, "x"},
                                                      {PadButton::North, "y"},
                                                      {PadButton::Up, "dpup"},
                                                      {PadButton::Down, "dpdown"},
                                                      {PadButton::Left, "dpleft"},
                                                      {PadButton::Right, "dpright"},
                                                      {PadButton::Start, "start"},
                                                      {PadButton::LeftShoulder, "leftshoulder"},
                                                      {PadButton::RightShoulder, "rightshoulder"}};

/// It is the game that has to open the device, once it hears of it.
SDL_Joystick* OpenedJoystick(int deviceIndex) {
    // SDL finds a joystick by its instance ID only while it is open, so null here means that
    // nobody has opened it.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(deviceIndex));
    if (!joystick) throw std::runtime_error("The game has not taken up the gamepad.");
    return joystick;
}

}  // namespace

VirtualGamepad::VirtualGamepad(Window& window) : window(window) {
    window.PumpEvents();
    deviceIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                            SDL_CONTROLLER_BUTTON_MAX, 0);
    // Delivers the news of the new device, on which the game can open it.
    window.PumpEvents();
}

VirtualGamepad::~VirtualGamepad() {
    SDL_JoystickDetachVirtual(deviceIndex);
    window.PumpEvents();
}

void VirtualGamepad::Hold(PadButton button, bool held) const {
    // SDL turns the name into its own button code, so the order of PadButton does not matter. A
    // button without an entry in the table makes at() throw.
    const int code = SDL_GameControllerGetButtonFromString(ButtonNames.at(button));
    SDL_JoystickSetVirtualButton(OpenedJoystick(deviceIndex), code, held);
    window.PumpEvents();
}

void VirtualGamepad::Tilt(PadAxis axis, float position) const {
    // A tilt of 0.6 becomes 19660 of 32767. A position outside -1 to 1 would not fit the 16 bits.
    const auto value = static_cast<Sint16>(position * SDL_JOYSTICK_AXIS_MAX);
    // Unlike the buttons, axes are passed by number, so PadAxis has to keep SDL's numbering.
    SDL_JoystickSetVirtualAxis(OpenedJoystick(deviceIndex), static_cast<int>(axis), value);
    window.PumpEvents();
}

}  // namespace hamletry
