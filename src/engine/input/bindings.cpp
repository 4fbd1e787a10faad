/*
 * Answers questions about named buttons and axes by asking the device queries of `Input`. One
 * constant table maps a button's name to lists of controls, the other maps an axis to a function
 * that computes its value. The `Button…` methods hand `Any` the three queries that fit their
 * question, while `Axis` calls the function it finds. No state is kept here, so the answers follow
 * whatever `Input` shows in the current frame.
 */
#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/input/input.h"

namespace hamletry {
namespace {

struct ButtonBinding {
    std::vector<MouseButton> mouse;
    std::vector<Key> keys;
    std::vector<PadButton> pad;
};

// The keys view string literals, which live as long as the program. A control may serve several
// names: the pad's South answers to both "GamepadX" and "Submit".
const std::map<std::string_view, ButtonBinding> Buttons = {
    {"LeftClick", {.mouse = {MouseButton::Left}, .pad = {PadButton::RightShoulder, PadButton::West}}},
    {"RightClick", {.mouse = {MouseButton::Right}, .pad = {PadButton::LeftShoulder, PadButton::North}}},
    {"GamepadX", {.pad = {PadButton::South}}},
    {"Submit", {.keys = {Key::Return, Key::KeypadEnter}, .pad = {PadButton::South}}},
    {"Cancel", {.pad = {PadButton::East}}},
    {"Menu", {.keys = {Key::Escape}, .pad = {PadButton::Start}}},
};

constexpr float AxisPerPixel = 0.1f, AxisPerNotch = 0.1f;

// The truth values subtract as integers, so the result is -1, 0 or 1, and holding both keys gives
// 0.
float Between(Key less, Key more) { return Input::KeyHeld(more) - Input::KeyHeld(less); }
float Between(PadButton less, PadButton more) { return Input::PadHeld(more) - Input::PadHeld(less); }

const std::map<std::string_view, float (*)()> Axes = {
    {"Mouse X", [] { return Input::MouseMotion().x * AxisPerPixel; }},
    // Downwards, so that a camera's drag pulls the view along on both axes.
    {"Mouse Y", [] { return -Input::MouseMotion().y * AxisPerPixel; }},
    {"Mouse ScrollWheel", [] { return Input::WheelMotion() * AxisPerNotch; }},
    {"Horizontal", [] { return Between(Key::LeftArrow, Key::RightArrow); }},
    {"Vertical", [] { return Between(Key::DownArrow, Key::UpArrow); }},
    {"Horizontal_WASD", [] { return Between(Key::A, Key::D); }},
    {"Vertical_WASD", [] { return Between(Key::S, Key::W); }},
    {"Up_Q", [] { return Input::KeyHeld(Key::Q) ? 1.f : 0.f; }},
    {"Down_E", [] { return Input::KeyHeld(Key::E) ? 1.f : 0.f; }},
    {"LeftStick_Horizontal", [] { return Input::PadPosition(PadAxis::LeftX); }},
    {"LeftStick_Vertical", [] { return Input::PadPosition(PadAxis::LeftY); }},
    {"CursorStick_Horizontal", [] { return Between(PadButton::Left, PadButton::Right); }},
    {"CursorStick_Vertical", [] { return Between(PadButton::Down, PadButton::Up); }},
    {"Gamepad_ZoomIn", [] { return std::max(0.f, -Input::PadPosition(PadAxis::RightY)); }},
    {"Gamepad_ZoomOut", [] { return std::min(0.f, -Input::PadPosition(PadAxis::RightY)); }},
    {"L2_Trigger", [] { return Input::PadPosition(PadAxis::LeftTrigger); }},
    {"R2_Trigger", [] { return Input::PadPosition(PadAxis::RightTrigger); }},
};

template <class Binding>
const Binding& Named(const std::map<std::string_view, Binding>& bindings, std::string_view name) {
    const auto found = bindings.find(name);
    if (found == bindings.end()) throw std::invalid_argument(fmt::format("Nothing is bound to \"{}\".", name));
    return found->second;
}

// Each control is asked by itself, and one yes is enough. With Return held, pressing KeypadEnter
// therefore makes "Submit" go down again, and letting go of either counts as up while the other is
// still held.
bool Any(std::string_view name, bool mouse(MouseButton), bool key(Key), bool pad(PadButton)) {
    const ButtonBinding& binding = Named(Buttons, name);
    return std::ranges::any_of(binding.mouse, mouse) || std::ranges::any_of(binding.keys, key) ||
           std::ranges::any_of(binding.pad, pad);
}

}  // namespace

float Input::Axis(std::string_view name) { return Named(Axes, name)(); }
bool Input::ButtonDown(std::string_view name) { return Any(name, MouseDown, KeyDown, PadDown); }
bool Input::ButtonHeld(std::string_view name) { return Any(name, MouseHeld, KeyHeld, PadHeld); }
bool Input::ButtonUp(std::string_view name) { return Any(name, MouseUp, KeyUp, PadUp); }

}  // namespace hamletry
