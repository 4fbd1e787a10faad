/*
 * SDL's events go through `Report` to `InputFeed`, and the game's wishes for the pointer go back
 * through `UpdateSystemPointer`. On the way, positions change between SDL's points, counted from
 * the top left, and the game's pixels, counted from the bottom left. `WarpTo` notes its target in
 * `warpedTo`, by which `ReportMotion` knows the echo of a warp. The window's sizes are asked for
 * at each conversion, so resizing needs no handling here.
 */
#include "engine/platform/device_events.h"

#include <map>

#include "engine/input/input.h"
#include "engine/input/input_feed.h"

namespace hamletry {
namespace {

const std::map<int, MouseButton> MouseButtons = {
    {SDL_BUTTON_LEFT, MouseButton::Left},
    {SDL_BUTTON_RIGHT, MouseButton::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle},
};

// Buttons without an entry, such as the stick clicks, are dropped by the lookup in `ReportButton`.
const std::map<int, PadButton> PadButtons = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::South},
    {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_X, PadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
};

// `ReportKey` and `ReportAxis` cast SDL's numbers straight to these enums. Checking the last value
// stops the build when one is added or lost before it, but does not notice two that are swapped.
static_assert(static_cast<int>(Key::RightCommand) == SDL_SCANCODE_RGUI);
static_assert(static_cast<int>(PadAxis::RightTrigger) + 1 == SDL_CONTROLLER_AXIS_MAX);

template <class Button>
void ReportButton(Button button, Uint8 state) {
    state == SDL_PRESSED ? InputFeed::Press(button) : InputFeed::Release(button);
}

template <class Button>
void ReportButton(const std::map<int, Button>& known, int code, Uint8 state) {
    if (const auto found = known.find(code); found != known.end()) ReportButton(found->second, state);
}

// Scancodes name a key's place on the keyboard; the characters typed arrive apart, as
// `SDL_TEXTINPUT`. A held key repeats its `SDL_KEYDOWN`, so `Press` may come several times before
// one `Release`.
void ReportKey(const SDL_KeyboardEvent& key) {
    if (key.keysym.scancode <= SDL_SCANCODE_RGUI) ReportButton(static_cast<Key>(key.keysym.scancode), key.state);
}

// The value 32767 becomes 1, but -32768 ends slightly beyond -1. Signs stay as SDL gives them,
// with a stick's y growing downwards.
void ReportAxis(const SDL_ControllerAxisEvent& axis) {
    if (axis.axis < SDL_CONTROLLER_AXIS_MAX)
        InputFeed::Tilt(static_cast<PadAxis>(axis.axis), static_cast<float>(axis.value) / SDL_JOYSTICK_AXIS_MAX);
}

}  // namespace

// The game can do without gamepads, so a failure here is none.
DeviceEvents::DeviceEvents(SDL_Window& window) : window(window) { SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); }

void DeviceEvents::Report(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return ReportMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
            // Not every system lets a program warp the pointer; a click lands where the player sees it.
            if (!SDL_GetRelativeMouseMode()) InputFeed::MoveMouseTo(PixelAt({event.button.x, event.button.y}));
            [[fallthrough]];
        case SDL_MOUSEBUTTONUP: return ReportButton(MouseButtons, event.button.button, event.button.state);
        case SDL_MOUSEWHEEL: return InputFeed::TurnWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return ReportKey(event.key);
        case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return ReportFinger(event.tfinger);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return ReportButton(PadButtons, event.cbutton.button, event.cbutton.state);
        case SDL_CONTROLLERAXISMOTION: return ReportAxis(event.caxis);
        // SDL sends a controller's events only once it is open. Here `which` is a device index,
        // but on removal it is an instance id, hence the lookup there.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED:
            return SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
    }
}

void DeviceEvents::ReportMotion(const SDL_MouseMotionEvent& motion) {
    // With 2560 pixels across 1280 points the density is 2, so a motion of 3 points moves the
    // pointer by 6 pixels.
    const Vec2 density = PixelSize() / PointSize();
    if (SDL_GetRelativeMouseMode()) return InputFeed::MoveMouseBy(Vec2(motion.xrel, -motion.yrel) * density);
    // A warp comes back as a motion, which the player did not make.
    if (warpedTo == Int2(motion.x, motion.y)) return;
    // Once the player has moved elsewhere, a later motion onto the same point is a real one and
    // must be reported.
    warpedTo.reset();
    InputFeed::MoveMouseTo(PixelAt({motion.x, motion.y}));
}

void DeviceEvents::ReportFinger(const SDL_TouchFingerEvent& finger) const {
    // Fingers on a laptop's touchpad are the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    const int id = static_cast<int>(finger.fingerId);
    if (finger.type == SDL_FINGERUP) return InputFeed::LiftFinger(id);
    // SDL gives a finger's place as fractions from the top left: a y of 0.25 in a drawable 720
    // pixels high becomes 540.
    InputFeed::PutFinger(id, Vec2(finger.x, 1 - finger.y) * PixelSize());
}

void DeviceEvents::UpdateSystemPointer() {
    // The mode is set only when it differs. On unlocking, the system's pointer is brought to where
    // the game has its own.
    if (Input::pointerLocked != static_cast<bool>(SDL_GetRelativeMouseMode())) {
        SDL_SetRelativeMouseMode(Input::pointerLocked ? SDL_TRUE : SDL_FALSE);
        if (!Input::pointerLocked) WarpTo(Input::PointerPosition());
    }
    SDL_ShowCursor(Input::pointerVisible ? SDL_ENABLE : SDL_DISABLE);
    // A warp that the game asked for comes last, so it overrides the one made on unlocking.
    if (const auto warp = InputFeed::TakeWarp()) WarpTo(*warp);
}

void DeviceEvents::WarpTo(Vec2 pixel) {
    const Vec2 size = PointSize(), point = pixel * size / PixelSize();
    // For 1280 by 720 points at density 2, pixel (1000, 400) becomes point (500, 520). The clamp
    // matters at the edges: pixel y 0 would give 720, one past the last row. Whole points are
    // stored, the same that SDL is given, so that the echo compares equal.
    warpedTo = glm::clamp(Vec2(point.x, size.y - point.y), Vec2(0), size - 1.f);
    SDL_WarpMouseInWindow(&window, warpedTo->x, warpedTo->y);
}

Vec2 DeviceEvents::PixelAt(Int2 point) const {
    // The half aims at the middle of the point: at density 2 and a height of 720 points, the top
    // row gives 719.5 * 2 = 1439.
    return Vec2(point.x + 0.5f, PointSize().y - point.y - 0.5f) * PixelSize() / PointSize();
}

// At least 1 each way, as is `PointSize`, so that the conversions never divide by zero.
Vec2 DeviceEvents::PixelSize() const {
    Int2 size;
    SDL_GL_GetDrawableSize(&window, &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 DeviceEvents::PointSize() const {
    Int2 size;
    SDL_GetWindowSize(&window, &size.x, &size.y);
    return glm::max(size, 1);
}

}  // namespace hamletry
