/*
 * Pointer presses, drags and navigation steps all end in SetValue, which clamps the number, then
 * redraws and raises the event only when the value has really changed.
 */
#include "engine/ui/slider.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace hamletry {

void Slider::SetValue(float newValue) {
    newValue = std::isnan(newValue) ? minValue : glm::clamp(newValue, minValue, maxValue);
    if (std::exchange(value, newValue) == newValue) return;
    Show();
    OnValueChangedEvent.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.pointed && eventData.button == 0) OnDrag(eventData);
}

bool Slider::OnDrag(const PointerEvent& eventData) {
    const Rect area = track->ScreenRect();
    SetValue(Lerp(minValue, maxValue, (eventData.position.x - area.position.x) / area.size.x));
    return true;
}

bool Slider::OnNavigate(Int2 direction) {
    // On a range of 0 to 10 a step to the right adds 0.5; a vertical step adds 0, and the false
    // below leaves it to the caller.
    SetValue(value + direction.x * (maxValue - minValue) / 20);
    return direction.x != 0;
}

void Slider::Show() {
    const float share = (value - minValue) / (maxValue - minValue);
    if (fill) fill->fillAmount = share;
    if (knob) knob->anchor.x = share;
}

}  // namespace hamletry
