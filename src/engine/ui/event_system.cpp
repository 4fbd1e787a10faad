/*
 * Turns input into interface events once per call of Process: first hover, wheel, press and drag,
 * then stick navigation, then shortcuts. Events travel from an object outwards through its
 * ancestors' handlers; notices go to all that are live, while offers stop at the first taker.
 * Pointer and stick share the `navigating` flag, which decides whether hover follows the pointer
 * or the selection. Objects are remembered from frame to frame through Refs, as they may be gone
 * by the next one.
 */
#include "engine/ui/event_system.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_search.h"
#include "engine/ui/scroll_view.h"

namespace hamletry {
namespace {

constexpr float DragThreshold = 12;  ///< In canvas units.
// Seconds. A held direction steps at once, again after 0.4 and then about every 0.1.
constexpr float FirstRepeat = 0.4f, NextRepeats = 0.1f;

using Handlers = std::vector<Ref<PointerHandler>>;

/// From the object outwards.
Handlers HandlersAround(const Object* object) {
    Handlers handlers;
    for (; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (auto* handler = dynamic_cast<PointerHandler*>(component.get()); handler && handler->IsLive())
                handlers.emplace_back(handler);
    return handlers;
}

void Tell(const Object& target, void (PointerHandler::*notice)(const PointerEvent&), const PointerEvent& eventData) {
    // The handlers are gathered before the first is told, and checked again one by one, because an
    // earlier one may have switched off a later one.
    for (const auto& handler : HandlersAround(&target))
        if (handler->IsLive()) Guarded([&] { (*handler.*notice)(eventData); });
}

bool Offer(const Object* target, bool (PointerHandler::*offer)(const PointerEvent&), const PointerEvent& eventData) {
    // Stops at the first handler that returns true, so an inner one can keep the event from its
    // ancestors. A null target has no handlers and gives false.
    return std::ranges::any_of(HandlersAround(target), [&](auto& handler) { return (*handler.*offer)(eventData); });
}

std::vector<Object*> Hits(const std::vector<Layout::Element>& elements, Vec2 point) {
    std::vector<Object*> hits;
    for (const auto& [rect, graphic, opacity] : elements) {
        // The point must also lie within the clip, so the cut-off part of an element does not
        // catch the pointer.
        if (graphic && graphic->raycastTarget && rect->ScreenRect().Contains(point) &&
            rect->ScreenClip().Contains(point))
            hits.insert(hits.begin(), &rect->Owner());
    }
    return hits;
}

// The numbers are the ones `PointerEvent::button` carries and IsHeld takes. If several go down in
// one frame, the first in this order counts.
std::optional<int> ButtonThatWentDown() {
    if (Input::ButtonDown("LeftClick")) return 0;
    if (Input::ButtonDown("RightClick")) return 1;
    if (Input::MouseDown(MouseButton::Middle)) return 2;
    return std::nullopt;
}

bool IsHeld(int button) {
    return button == 2 ? Input::MouseHeld(MouseButton::Middle) : Input::ButtonHeld(button ? "RightClick" : "LeftClick");
}

/// The button that answered, if any.
Button* FollowShortcuts(const std::vector<Layout::Element>& elements) {
    Button* topmost = nullptr;
    for (Selectable* widget : ReachableWidgets(elements)) {
        auto* button = dynamic_cast<Button*>(widget);
        // A later match replaces an earlier one, so a single button is clicked however many share
        // the shortcut.
        if (button && std::ranges::any_of(button->shortcuts, Input::ButtonDown)) topmost = button;
    }
    if (topmost) EventSystem::SendPointerClick(topmost->Owner(), {.pointed = false});
    return topmost;
}

}  // namespace

std::vector<Object*> EventSystem::RaycastAll(Vec2 screenPosition) { return Hits(Canvas::ArrangeAll(), screenPosition); }

void EventSystem::SendPointerDown(Object& target, const PointerEvent& eventData) {
    Tell(target, &PointerHandler::OnPointerDown, eventData);
}

void EventSystem::SendPointerUp(Object& target, const PointerEvent& eventData) {
    Tell(target, &PointerHandler::OnPointerUp, eventData);
}

void EventSystem::SendPointerClick(Object& target, const PointerEvent& eventData) {
    Tell(target, &PointerHandler::OnPointerClick, eventData);
}

void EventSystem::OnDisable() {
    // If another system has been enabled since, it stays the current one.
    if (Current() == this) current = nullptr;
}

void EventSystem::Process() {
    EventSystem* events = Current();
    if (!events) return;
    // Cleared ahead of the early return, so an answer does not outlast its frame.
    events->shortcutAnswer = nullptr;
    // Nothing can be pointed at or chosen behind a loading screen, and laying out every canvas would cost each of the
    // many steps of a picture.
    if (Engine::hurry) return;
    Guarded([events] {
        const std::vector<Layout::Element> elements = Canvas::ArrangeAll();
        const std::vector<Object*> hits = Hits(elements, Input::PointerPosition());
        events->FollowPointer(hits.empty() ? nullptr : hits.front());
        events->FollowNavigation();
        events->shortcutAnswer = FollowShortcuts(elements);
    });
}

void EventSystem::FollowPointer(Object* pointedAt) {
    const Vec2 position = Input::PointerPosition();
    // The exchange comes first so that the position is stored every time. Relative motion counts
    // as well, since the mouse can move while the position stays put.
    const bool moved = std::exchange(lastPointer, position) != position || Input::MouseMotion() != Vec2(0);
    if (moved || Input::MouseDown(MouseButton::Left)) navigating = false;
    // Set before `pointedAt` may be dropped below, so a hidden pointer still counts as being over
    // the interface.
    overInterface = pointedAt != nullptr;
    // While the stick is in use and the pointer is hidden, what happens to lie under it gets no
    // wheel and no new press.
    if (navigating && !Input::pointerVisible) pointedAt = nullptr;

    Hover(navigating ? Selected() : pointedAt);
    if (Input::WheelMotion() != 0) Offer(pointedAt, &PointerHandler::OnScroll, {position, {0, Input::WheelMotion()}});
    FollowPress(pointedAt);
}

void EventSystem::Hover(Object* object) {
    // Only the differences between the old and the new list are told. Going from one child to its
    // sibling leaves the parent's hover untouched, and ends come before beginnings.
    const Handlers before = std::exchange(hovered, HandlersAround(object));
    for (const auto& handler : before)
        if (handler && std::ranges::count(hovered, handler) == 0) handler->OnHoverEnd();
    for (const auto& handler : hovered)
        if (std::ranges::count(before, handler) == 0) handler->OnHoverBegin();
}

void EventSystem::FollowPress(Object* pointedAt) {
    const Vec2 position = Input::PointerPosition();
    // Until its button is released, a press takes all further movement, wherever the pointer is,
    // and other buttons start nothing.
    if (press && IsHeld(press->eventData.button)) return Drag(position);
    if (press) {
        const Press ended = *std::exchange(press, std::nullopt);
        // Carries the place of release; the stored position has moved along with a drag.
        const PointerEvent eventData{.position = position, .button = ended.eventData.button};
        if (ended.target) SendPointerUp(*ended.target, eventData);
        // A click needs the release on the pressed object itself and no accepted drag. If the
        // target died while being told of the release, its Ref no longer matches and no click
        // follows.
        if (pointedAt && ended.target.Get() == pointedAt && !ended.dragging) SendPointerClick(*pointedAt, eventData);
    }
    // Not an alternative to the release above: a new press can begin in the frame in which the old
    // one ended.
    if (const auto button = ButtonThatWentDown(); button && pointedAt) {
        press = {pointedAt, {.position = position, .button = *button}};
        // Pressing an object without a Selectable clears the selection. This precedes the notice,
        // so handlers already find the new selection.
        Select(pointedAt->Get<Selectable>() ? pointedAt : nullptr);
        SendPointerDown(*pointedAt, press->eventData);
    }
}

void EventSystem::Drag(Vec2 position) {
    const Vec2 travel = position - press->eventData.position;
    if (press->eventData.button != 0 || travel == Vec2(0)) return;
    // Below the threshold the stored position stays, so small moves add up: at scale 1, moves of 5
    // and then 8 along a line make 13, and the drag starts with all 13 as its travel.
    if (!press->dragging && glm::length(travel) < DragThreshold * Canvas::Scale()) return;
    press->eventData.position = position;
    // Once a handler has accepted, the press remains a drag, even if later offers are refused.
    // From here on, travel is measured from the last offer.
    press->dragging |= Offer(press->target.Get(), &PointerHandler::OnDrag, {position, travel});
}

void EventSystem::FollowNavigation() {
    const Int2 step = NavigationStep();
    // The first step only shows the focus; in this frame others may still say where it is.
    if (!navigating) {
        navigating = step != Int2(0);
        return;
    }
    // Laid out again, because the pointer's handlers have run since the last layout and may have
    // changed the scene.
    const std::vector<Selectable*> widgets = ReachableWidgets(Canvas::ArrangeAll());
    // An object counts only while its widget is among the reachable ones; otherwise it is treated
    // like no selection.
    const auto widgetOf = [&widgets](const Ref<Object>& object) {
        Selectable* widget = object ? object->Get<Selectable>() : nullptr;
        return std::ranges::count(widgets, widget) > 0 ? widget : nullptr;
    };
    Selectable* focused = widgetOf(selected);
    // With no usable focus, this frame only restores it: to `firstSelected` if that is reachable
    // or nothing else is, otherwise to the first widget. A step or a submit made in this frame is
    // not carried out.
    if (!focused)
        selected = widgetOf(firstSelected) || widgets.empty() ? firstSelected : Ref<Object>(widgets.front()->Owner());
    else if (step != Int2(0))
        Navigate(*focused, step, widgets);
    else if (Input::ButtonDown("Submit"))
        SendPointerClick(*selected, {.pointed = false});
}

Int2 EventSystem::NavigationStep() {
    const Vec2 stick(Input::Axis("CursorStick_Horizontal"), Input::Axis("CursorStick_Vertical"));
    // The stronger axis wins and a tie goes to the vertical one: (0.8, -0.3) gives (1, 0), and
    // (0.5, 0.5) gives (0, 1).
    const Int2 direction = glm::sign(std::abs(stick.x) > std::abs(stick.y) ? Vec2(stick.x, 0) : Vec2(0, stick.y));
    // Any change is fresh, including letting go, which returns a zero step and restarts the longer
    // delay.
    const bool fresh = std::exchange(heldDirection, direction) != direction;
    repeatIn -= Time::Delta();
    if (!fresh && repeatIn > 0) return Int2(0);
    repeatIn = fresh ? FirstRepeat : NextRepeats;
    return direction;
}

void EventSystem::Navigate(Selectable& from, Int2 direction, const std::vector<Selectable*>& widgets) {
    // The widget itself has the first say; if it uses the step, the focus stays.
    if (from.OnNavigate(direction)) return;
    const Selectable* next = NeighbourOf(from, direction, widgets);
    if (!next) return;
    Select(&next->Owner());
    // The new focus may lie in the scrolled-out part of a list, where the player would not see it.
    if (auto* list = selected->GetInParent<ScrollView>()) list->Reveal(*selected->Get<UIRect>());
}

}  // namespace hamletry
