/*
 * Flips a switch: the value and its event change at once, and a tween moves the knob and the
 * graphic after them.
 */
#include "engine/ui/toggle.h"

#include "engine/time/tween.h"
#include "engine/ui/ui_rect.h"

namespace hamletry {

void Toggle::SetValue(bool value) {
    if (std::exchange(isOn, value) == value) return;
    const auto show = [this](float progress) { Show(progress); };
    // Sets out from the position last shown, so a flip that comes at 0.4 runs back from 0.4
    // instead of jumping to an end.
    Tween::Value(Owner(), shown, value, show, {.duration = 0.14f, .ease = Ease::OutQuad});
    OnValueChangedEvent.Raise(value);
}

void Toggle::OnPointerClick(const PointerEvent& eventData) {
    if (eventData.button == 0) SetValue(!isOn);
}

void Toggle::Show(float progress) {
    shown = progress;
    if (knob) knob->anchor.x = progress;
    if (onGraphic) onGraphic->opacity = progress;
}

}  // namespace hamletry
