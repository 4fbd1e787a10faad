#pragma once

#include "engine/scene/component.h"

namespace hamletry {

struct PointerEvent {
    Vec2 position{0};     ///< In screen pixels.
    Vec2 delta{0};        ///< The travel since the last drag event, or the wheel's notches.
    int button = 0;       ///< 0 left, 1 right, 2 middle.
    bool pointed = true;  ///< False when the keys or a gamepad pressed the selected element.
};

/// A component that hears of what the pointer does to its object's rectangle or to anything inside it.
class PointerHandler : public Component {
public:
    virtual void OnHoverBegin() {}
    virtual void OnHoverEnd() {}
    virtual void OnPointerDown(const PointerEvent& /*eventData*/) {}
    virtual void OnPointerUp(const PointerEvent& /*eventData*/) {}
    virtual void OnPointerClick(const PointerEvent& /*eventData*/) {}
    /// These two go from the innermost handler outwards until one returns true. A drag that is taken is no click.
    virtual bool OnDrag(const PointerEvent& /*eventData*/) { return false; }
    virtual bool OnScroll(const PointerEvent& /*eventData*/) { return false; }
};

}  // namespace hamletry
