#pragma once

#include "engine/ui/selectable.h"

namespace hamletry {

class UIRect;

/// Picks a number from a range, in twenty steps for the keys and a gamepad.
class Slider : public Selectable {
public:
    Slider(float minValue, float maxValue, float value) : minValue(minValue), maxValue(maxValue), value(value) {}

    /// Raised when the value changes, whoever changed it.
    Event<float> OnValueChangedEvent;
    Ref<UIRect> track;  ///< Its width stands for the range.
    Ref<UIImage> fill;  ///< Optional.
    Ref<UIRect> knob;   ///< Optional; a child of the track.

    float Value() const { return value; }
    /// Clamps to the range; what is not a number counts as its lower end.
    void SetValue(float newValue);

    void OnPointerDown(const PointerEvent& eventData) override;
    bool OnDrag(const PointerEvent& eventData) override;
    bool OnNavigate(Int2 direction) override;

private:
    void OnCreate() override { Show(); }
    void Show();

    float minValue, maxValue, value;
};

}  // namespace hamletry
