#pragma once

#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_rect.h"

namespace hamletry {

/// Scrolls the children of its object's rectangle with the wheel and by dragging.
class ScrollView : public PointerHandler {
public:
    Ref<UIRect> thumb;  ///< Optional; a floating child that shows which part is in view, when not all is.

    /// Scrolls just far enough to show a rectangle inside it.
    void Reveal(const UIRect& inner);

    bool OnDrag(const PointerEvent& eventData) override;
    bool OnScroll(const PointerEvent& eventData) override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    bool ScrollBy(float units);

    Ref<UIRect> view;
};

}  // namespace hamletry
