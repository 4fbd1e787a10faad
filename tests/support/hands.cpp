#include "support/hands.h"

#include <deque>
#include <map>

#include "engine/input/input.h"
#include "engine/input/input_feed.h"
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
    for (; !open.empty() && !first.contains(&to); open.pop_front()) {
        const Object& here = *open.front();
        for (const auto& [button, direction] : Steps) {
            if (direction.x != 0 && here.Get<Slider>()) continue;
            const Selectable* next = NeighbourOf(*here.Get<Selectable>(), direction, widgets);
            if (next && first.emplace(&next->Owner(), &here == &from ? button : first[&here]).second)
                open.push_back(&next->Owner());
        }
    }
    if (!first.contains(&to)) throw std::runtime_error(fmt::format("The D-pad cannot reach \"{}\".", to.name));
    return first[&to];
}

}  // namespace

template <class Button>
void Hands::Tap(Button button) {
    InputFeed::Press(button);
    InputFeed::Release(button);
    player.Step(3);
}
template void Hands::Tap(Key);
template void Hands::Tap(PadButton);
template void Hands::Tap(MouseButton);

void Hands::Press(std::string_view name) {
    const Object& widget = Widget(name);
    if (device == Device::Gamepad) {
        StepTo(widget);
        Tap(PadButton::South);
    } else {
        PressAt(widget.Get<UIRect>()->ScreenRect().Center());
    }
    player.Wait(1.1f);
}

void Hands::ClickTheTown() {
    if (device == Device::Gamepad)
        Tap(PadButton::West);
    else
        PressAt(Screen::Area().Center());
    player.RunUntilQueueIsEmpty();
}

void Hands::PressAt(Vec2 point) {
    if (device == Device::Mouse) {
        InputFeed::MoveMouseTo(point);
        player.Step(2);
        return Tap(MouseButton::Left);
    }
    InputFeed::PutFinger(0, point);
    player.Step(3);
    InputFeed::LiftFinger(0);
    player.Step(2);
}

void Hands::StepTo(const Object& widget) {
    const EventSystem& events = *EventSystem::Current();
    if (!events.IsNavigating()) Tap(PadButton::Down);
    for (int presses = 0; events.Selected() != &widget; ++presses) {
        if (!events.Selected() || presses > 40) throw std::runtime_error("The focus is lost.");
        Tap(FirstStep(*events.Selected(), widget));
    }
}

}  // namespace hamletry
