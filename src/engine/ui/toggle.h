#pragma once

#include "engine/ui/selectable.h"

namespace hamletry {

class UIRect;

/// A switch that is on or off.
class Toggle : public Selectable {
public:
    explicit Toggle(bool isOn = false) : isOn(isOn) {}

    /// Raised when the value changes, whoever changed it.
    Event<bool> OnValueChangedEvent;
    Ref<UIRect> knob;       ///< Optional; slides from the left of its parent to the right.
    Ref<UIRect> onGraphic;  ///< Optional; fades in.

    bool Value() const { return isOn; }
    void SetValue(bool value);

    void OnPointerClick(const PointerEvent& eventData) override;

private:
    void OnCreate() override { Show(isOn); }
    void Show(float progress);

    bool isOn;
    float shown = 0;
};

}  // namespace hamletry
