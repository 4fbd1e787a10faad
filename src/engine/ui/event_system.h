#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/pointer_handler.h"

namespace hamletry {

class Button;
class Selectable;

/// Turns the pointer, the keys and the gamepad into events for the interface, and keeps its selected element.
/// A scene has one; without it the interface is only a picture.
class EventSystem : public Component {
public:
    Ref<Object> firstSelected;  ///< Where navigation starts.

    /// The enabled event system, or null.
    static EventSystem* Current() { return current.Get(); }

    /// Whether the pointer was on the interface when this frame began.
    static bool IsPointerOverInterface() { return current && current->overInterface; }
    /// The objects that catch the pointer at a screen position, the topmost first. A widget carries a `Selectable`.
    static std::vector<Object*> RaycastAll(Vec2 screenPosition);

    /// Each reaches the `PointerHandler`s of the target and of its ancestors.
    static void SendPointerDown(Object& target, const PointerEvent& eventData);
    static void SendPointerUp(Object& target, const PointerEvent& eventData);
    static void SendPointerClick(Object& target, const PointerEvent& eventData);

    /// Null when nothing is selected, or when the selected element was hidden.
    Object* Selected() const { return selected && selected->IsActive() ? selected.Get() : nullptr; }
    void Select(Object* element) { selected = element; }
    /// True from a step of the navigation stick until the pointer is used again.
    bool IsNavigating() const { return navigating; }
    /// The button that a shortcut clicked in this frame, or null. What else listens to that key may leave it be.
    static Button* ShortcutAnswer() { return current ? current->shortcutAnswer.Get() : nullptr; }

    /// The frame loop's part. While `Engine::hurry` is set it leaves the pointer and the keys alone.
    static void Process();

private:
    /// A press that has not been released yet.
    struct Press {
        Ref<Object> target;
        PointerEvent eventData;
        bool dragging = false;
    };

    void OnEnable() override { current = this; }
    void OnDisable() override;

    void FollowPointer(Object* pointedAt);
    void Hover(Object* object);
    void FollowPress(Object* pointedAt);
    void Drag(Vec2 position);
    void FollowNavigation();
    Int2 NavigationStep();
    void Navigate(Selectable& from, Int2 direction, const std::vector<Selectable*>& widgets);

    static inline Ref<EventSystem> current;

    Ref<Object> selected;
    Ref<Button> shortcutAnswer;
    std::vector<Ref<PointerHandler>> hovered;
    std::optional<Press> press;
    Vec2 lastPointer{-1};
    Int2 heldDirection{0};
    float repeatIn = 0;
    bool overInterface = false, navigating = false;
};

}  // namespace hamletry
