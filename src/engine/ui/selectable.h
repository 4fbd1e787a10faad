#pragma once

#include "engine/ui/pointer_handler.h"

namespace hamletry {

class UIImage;

/// The base of the widgets that can be pressed and that the keys or a gamepad can move to: buttons, toggles, sliders
/// and text fields.
class Selectable : public PointerHandler {
public:
    /// How a widget shows what is being done to it.
    struct Feedback {
        Color hoverTint, pressTint;
        float hoverZoom = 1, pressZoom = 1;
        Color focusColor;
        float focusWidth = 0;
    };

    Ref<UIImage> targetImage;  ///< Optional; takes the tints and the focus ring.
    Feedback feedback;

    /// True while the keys or a gamepad rest on it.
    bool HasFocus() const;
    /// Offers it a step of the navigation stick; true when it used the step itself.
    virtual bool OnNavigate(Int2 /*direction*/) { return false; }

    void OnHoverBegin() override;
    void OnHoverEnd() override;
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;

protected:
    void OnDisable() override;

private:
    void OnLateUpdate() override;

    bool hovered = false, pressed = false;
};

}  // namespace hamletry
