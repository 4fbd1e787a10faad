#pragma once

#include "engine/scene/object.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_rect.h"

namespace hamletry {

/// Carries the keyboard's panel along while the pointer drags it.
class KeyboardDragHandler : public PointerHandler {
public:
    bool OnDrag(const PointerEvent& eventData) override {
        Owner().Get<UIRect>()->MoveToScreenPoint(eventData.position);
        return true;
    }
};

}  // namespace hamletry
