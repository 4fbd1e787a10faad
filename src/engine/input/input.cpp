/*
 * Queues what the devices report and shows it to the game frame by frame. Each function of
 * `InputFeed` wraps its report in a closure, and nothing changes until `BeginFrame` clears what
 * belonged to the last frame and runs the closures in order. One that would hide an earlier change
 * returns false and stays at the front, with all later reports behind it. The queries of `Input`
 * read the resulting state, mostly through `Seen`.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <deque>
#include <functional>
#include <utility>

#include "engine/engine.h"
#include "engine/input/input_feed.h"

namespace hamletry {
namespace {

constexpr float DeadZone = 0.2f;

/// The buttons of one device.
template <class Button>
class Switches {
public:
    bool Held(Button button) const { return held.test(Index(button)); }
    bool Down(Button button) const { return Changed(button) && Held(button); }
    bool Up(Button button) const { return Changed(button) && !Held(button); }
    bool AnyChanged() const { return changed.any(); }

    /// False when the button has changed in this frame already.
    bool Set(Button button, bool down) {
        // Repeating the present state counts as applied, so that it does not hold up the queue.
        if (Held(button) == down) return true;
        // A quick click thus takes two frames: the press shows in the first, and the release waits
        // for the second.
        if (Changed(button)) return false;
        held.set(Index(button), down);
        changed.set(Index(button));
        return true;
    }
    void BeginFrame() { changed.reset(); }

private:
    // The value is the bit's place, so it has to stay below 256; the highest key, RightCommand, is
    // 231.
    static std::size_t Index(Button button) { return static_cast<std::size_t>(button); }
    bool Changed(Button button) const { return changed.test(Index(button)); }

    std::bitset<256> held, changed;
};

struct Devices {
    Switches<Key> keys;
    Switches<MouseButton> mouse;
    Switches<PadButton> pad;
    // One place for each `PadAxis`, as reported, before the dead zone is taken off.
    std::array<float, 6> padAxes{};
    std::vector<Touch> touches;
    std::vector<Key> typedKeys;
    std::string typedText;
    Vec2 pointer{0}, mouseMotion{0};
    float wheelMotion = 0;
    std::optional<Vec2> warp;
    /// Each applies one report, or returns false when it has to wait for the next frame.
    std::deque<std::function<bool()>> reports;
};

Devices devices;

/// What the game is shown of the devices. Behind a screen that hides the scene the hands seem at rest, so that what
/// they did there is not taken up, summed or remembered for later; the pointer still goes where the mouse goes.
const Devices& Seen() {
    // Only the pointer of `rest` is ever written, so everything else in it keeps its initial
    // value. `BeginFrame` still updates `devices` meanwhile, so a key pressed behind the screen
    // and still down afterwards reads as held without having gone down.
    if (!Engine::hurry) return devices;
    static Devices rest;
    rest.pointer = devices.pointer;
    return rest;
}

void Report(std::function<bool()> apply) { devices.reports.push_back(std::move(apply)); }

bool MoveMouse(Vec2 pixels) {
    // A click belongs to the place where it happened.
    if (devices.mouse.AnyChanged()) return false;
    devices.mouseMotion += pixels;
    // The motion above is summed even when the pointer is locked.
    if (!Input::pointerLocked) devices.pointer += pixels;
    return true;
}

// A key that is down already passes `Set` unchanged and is only added to `typedKeys`, which is how
// a repeat shows in `KeyTyped` but not in `KeyDown`. A second repeat in the same frame waits.
bool TypeKey(Key key) {
    if (std::ranges::count(devices.typedKeys, key) > 0 || !devices.keys.Set(key, true)) return false;
    devices.typedKeys.push_back(key);
    return true;
}

auto FindTouch(int finger) { return std::ranges::find(devices.touches, finger, &Touch::finger); }

bool PlaceFinger(int finger, Vec2 position) {
    if (const auto touch = FindTouch(finger); touch == devices.touches.end()) {
        // A second finger passes here, as the button is held already. If the button was released
        // in this frame, the finger waits, or the new press would go unseen.
        if (!devices.mouse.Set(MouseButton::Left, true)) return false;
        devices.touches.push_back({finger, position});
    } else if (touch->position != position) {
        // The game gets to see `Began` for a frame before the finger moves.
        if (touch->phase == Touch::Phase::Began) return false;
        if (touch == devices.touches.begin()) devices.mouseMotion += position - touch->position;
        *touch = {finger, position, Touch::Phase::Moved};
    }
    // Moving another finger leaves the pointer with the oldest one.
    devices.pointer = devices.touches.front().position;
    return true;
}

bool RemoveFinger(int finger) {
    const auto touch = FindTouch(finger);
    // Lifting an unknown finger is dropped, as a refusal would block the queue for good.
    if (touch == devices.touches.end()) return true;
    // A finger is seen for a frame at its last place before it goes.
    if (touch->phase != Touch::Phase::Stationary) return false;
    devices.touches.erase(touch);
    // The left button stays held until the last finger has gone.
    if (devices.touches.empty()) devices.mouse.Set(MouseButton::Left, false);
    return true;
}

}  // namespace

bool Input::KeyDown(Key key) { return Seen().keys.Down(key); }
bool Input::KeyHeld(Key key) { return Seen().keys.Held(key); }
bool Input::KeyUp(Key key) { return Seen().keys.Up(key); }
bool Input::KeyTyped(Key key) { return std::ranges::count(Seen().typedKeys, key) > 0; }
const std::string& Input::TypedText() { return Seen().typedText; }

bool Input::MouseDown(MouseButton button) { return Seen().mouse.Down(button); }
bool Input::MouseHeld(MouseButton button) { return Seen().mouse.Held(button); }
bool Input::MouseUp(MouseButton button) { return Seen().mouse.Up(button); }
Vec2 Input::MouseMotion() { return Seen().mouseMotion; }
float Input::WheelMotion() { return Seen().wheelMotion; }

bool Input::PadDown(PadButton button) { return Seen().pad.Down(button); }
bool Input::PadHeld(PadButton button) { return Seen().pad.Held(button); }
bool Input::PadUp(PadButton button) { return Seen().pad.Up(button); }

// What lies beyond the dead zone is stretched to the full range, so that the value does not jump
// at its edge: 0.1 gives 0, 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and -1 stays -1.
float Input::PadPosition(PadAxis axis) {
    const float raw = Seen().padAxes[static_cast<int>(axis)];
    return glm::sign(raw) * glm::clamp((std::abs(raw) - DeadZone) / (1 - DeadZone), 0.f, 1.f);
}

const std::vector<Touch>& Input::Touches() { return Seen().touches; }

Vec2 Input::PointerPosition() { return devices.pointer; }
// The pointer moves at once, without adding to the motion; `warp` keeps the place until `TakeWarp`
// hands it over.
void Input::WarpPointer(Vec2 position) { devices.warp = devices.pointer = position; }

namespace InputFeed {

void MoveMouseTo(Vec2 position) {
    Report([=] {
        // The distance is worked out when the report is applied, because earlier reports or a warp
        // may have moved the pointer since it was queued.
        if (!MoveMouse(position - devices.pointer)) return false;
        if (!Input::pointerLocked) devices.pointer = position;
        return true;
    });
}

void MoveMouseBy(Vec2 pixels) {
    Report([=] { return MoveMouse(pixels); });
}

void TurnWheel(float notches) {
    Report([=] {
        devices.wheelMotion += notches;
        return true;
    });
}

void Press(MouseButton button) {
    Report([=] { return devices.mouse.Set(button, true); });
}

void Release(MouseButton button) {
    Report([=] { return devices.mouse.Set(button, false); });
}

// Letters and digits come before Return in `Key` and may join text of the same frame. Any other
// key waits while there is text: after "a", a Backspace shows one frame later. `Type` keeps the
// same rule from the other side.
void Press(Key key) {
    // Editing keys and characters that share a frame would lose their order.
    Report([=] { return (key < Key::Return || devices.typedText.empty()) && TypeKey(key); });
}

void Release(Key key) {
    Report([=] { return devices.keys.Set(key, false); });
}

void Type(std::string utf8) {
    Report([utf8 = std::move(utf8)] {
        if (std::ranges::any_of(devices.typedKeys, [](Key key) { return key >= Key::Return; })) return false;
        devices.typedText += utf8;
        return true;
    });
}

void Press(PadButton button) {
    Report([=] { return devices.pad.Set(button, true); });
}

void Release(PadButton button) {
    Report([=] { return devices.pad.Set(button, false); });
}

void Tilt(PadAxis axis, float position) {
    Report([=] {
        devices.padAxes[static_cast<int>(axis)] = position;
        return true;
    });
}

void PutFinger(int finger, Vec2 position) {
    Report([=] { return PlaceFinger(finger, position); });
}

void LiftFinger(int finger) {
    Report([=] { return RemoveFinger(finger); });
}

std::optional<Vec2> TakeWarp() { return std::exchange(devices.warp, std::nullopt); }

// The clearing must come first, because the reports write into the same fields. It also removes
// every reason for a refusal, so at least one waiting report passes in each frame. If A is pressed
// and released and B pressed at once, the first frame shows A going down, and the second shows A
// going up and B going down.
void BeginFrame() {
    devices.keys.BeginFrame();
    devices.mouse.BeginFrame();
    devices.pad.BeginFrame();
    devices.typedKeys.clear();
    devices.typedText.clear();
    devices.mouseMotion = Vec2(0);
    devices.wheelMotion = 0;
    for (Touch& touch : devices.touches) touch.phase = Touch::Phase::Stationary;
    while (!devices.reports.empty() && devices.reports.front()()) devices.reports.pop_front();
}

void Reset() {
    // This drops the waiting reports and an untaken warp too. The two flags below belong to
    // `Input` and need resetting by themselves.
    devices = {};
    Input::pointerVisible = true;
    Input::pointerLocked = false;
}

}  // namespace InputFeed
}  // namespace hamletry
