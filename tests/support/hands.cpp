/*
 * Drives the game's interface as a person would with a mouse, a gamepad or a finger. Named widgets
 * are pressed at their place on the screen or, with a gamepad, by moving the focus to them along a
 * searched way. Points of the town are touched, or the pointer is moved there and a button
 * pressed. Frames are stepped after the input, so that the game takes it up before the next
 * action.
 */
#include "support/hands.h"

#include <deque>
#include <map>

#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/focus_search.h"
#include "engine/ui/slider.h"
#include "player/buttons.h"

namespace hamletry {
namespace {

const std::pair<PadButton, Int2> Steps[] = {
    {PadButton::Up, {0, 1}}, {PadButton::Down, {0, -1}}, {PadButton::Left, {-1, 0}}, {PadButton::Right, {1, 0}}};

/// The first press of the D-pad on a shortest way.
PadButton FirstStep(const Object& from, const Object& to) {
    const std::vector<Selectable*> widgets = ReachableWidgets(Canvas::ArrangeAll());
    std::deque<const Object*> open{&from};
    std::map<const Object*, PadButton> first;
    // A breadth-first search, in which every widget found inherits the button that began the way
    // to it. The start is not entered in advance, so it may be queued again, but by then its
    // neighbours are all known and nothing changes.
    for (; !open.empty() && !first.contains(&to); open.pop_front()) {
        const Object& here = *open.front();
        for (const auto& [button, direction] : Steps) {
            // No way leads sideways out of a slider; it is left by up or down.
            if (direction.x != 0 && here.Get<Slider>()) continue;
            const Selectable* next = NeighbourOf(*here.Get<Selectable>(), direction, widgets);
            if (next && first.emplace(&next->Owner(), &here == &from ? button : first[&here]).second)
                open.push_back(&next->Owner());
        }
    }
    if (!first.contains(&to)) throw std::runtime_error(fmt::format("The D-pad cannot reach \"{}\".", to.name));
    return first[&to];
}

Vec2 TownOnScreen() {
    const Camera& camera = *Camera::Main();
    return camera.WorldToScreenPoint(camera.Owner().Parent()->Parent()->Position());
}

}  // namespace

Hands::Hands(Player& player, Device device) : player(player), device(device) {
    // The window must exist before the gamepad that keeps a reference to it. As it is also
    // declared first, it is destroyed last.
    if (device == Device::Gamepad) gamepad.emplace(window.emplace(Window::Kind::Offscreen, Screen::size));
}

template <class Button>
void Hands::Tap(Button button) {
    InputFeed::Press(button);
    InputFeed::Release(button);
    player.Step(3);
}
// The template's body is in this file, so other files can link only against the kinds of button
// instantiated here.
template void Hands::Tap(Key);
template void Hands::Tap(PadButton);
template void Hands::Tap(MouseButton);

void Hands::Press(std::string_view name) {
    const Object& widget = Widget(name);
    if (device == Device::Gamepad) {
        StepTo(widget);
        Push(PadButton::South);
    } else {
        PressAt(widget.Get<UIRect>()->ScreenRect().Center());
    }
    player.Wait(1.1f);
}

void Hands::ClickTheTown() {
    PressAt(TownOnScreen());
    player.Wait(1.1f);
}

void Hands::RemoveFromTheTown() {
    if (device == Device::Touch) {
        Press("Remove");
        ClickTheTown();
        // Goes back to building, so that a later tap on the town does not remove again.
        return Press("Build");
    }
    PointAt(TownOnScreen());
    device == Device::Mouse ? Tap(MouseButton::Right) : Push(PadButton::North);
    player.Wait(1.1f);
}

void Hands::Push(PadButton button) {
    for (const bool held : {true, false}) {
        gamepad->Hold(button, held);
        player.Step(2);
    }
}

void Hands::PointAt(Vec2 point) {
    if (device == Device::Mouse) InputFeed::MoveMouseTo(point);
    for (int frames = 0; gamepad; ++frames) {
        if (frames > 600) throw std::runtime_error("The stick does not move the cursor.");
        const Vec2 way = point - Input::PointerPosition();
        // Within 6 pixels counts as there. Farther off the stick is tilted by 0.6 towards the
        // point, whatever the distance.
        const Vec2 tilt = glm::length(way) > 6 ? 0.6f * glm::normalize(way) : Vec2(0);
        gamepad->Tilt(PadAxis::LeftX, tilt.x);
        gamepad->Tilt(PadAxis::LeftY, -tilt.y);
        // Leaves only after the zero tilt has been sent, or the cursor would drift on.
        if (tilt == Vec2(0)) break;
        player.Step();
    }
    player.Step(2);
}

void Hands::PressAt(Vec2 point) {
    if (device != Device::Touch) {
        PointAt(point);
        return device == Device::Mouse ? Tap(MouseButton::Left) : Push(PadButton::West);
    }
    InputFeed::PutFinger(0, point);
    player.Step(3);
    InputFeed::LiftFinger(0);
    player.Step(2);
}

void Hands::StepTo(const Object& widget) {
    const EventSystem& events = *EventSystem::Current();
    if (!events.IsNavigating()) Push(PadButton::Down);
    for (int presses = 0; events.Selected() != &widget; ++presses) {
        if (!events.Selected() || presses > 40) throw std::runtime_error("The focus is lost.");
        // The way is searched anew after every push, from wherever the focus really went.
        Push(FirstStep(*events.Selected(), widget));
    }
}

}  // namespace hamletry
