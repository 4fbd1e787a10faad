#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/selectable.h"

namespace hamletry {

class Button : public Selectable {
public:
    Event<> OnClickEvent;
    /// Named input buttons that click it too. Of several buttons with one shortcut, the topmost answers.
    std::vector<std::string_view> shortcuts;

    void OnPointerClick(const PointerEvent& eventData) override {
        if (eventData.button == 0) OnClickEvent.Raise();
    }
};

}  // namespace hamletry
