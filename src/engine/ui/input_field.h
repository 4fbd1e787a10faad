#pragma once

#include <string>

#include "engine/ui/selectable.h"

namespace hamletry {

class Label;
class UIRect;

/// One line of text that the player types. It takes the keys from a click on it until Return, or until it is hidden.
class InputField : public Selectable {
public:
    /// Raised when the text changes, whoever changed it.
    Event<const std::string&> OnValueChangedEvent;
    /// Raised by a click or a tap; true when that came from a mouse.
    Event<bool> OnEditingBeganEvent;
    Event<> OnSubmitEvent;

    Ref<Label> label;
    Ref<UIRect> placeholder;  ///< Optional; shown while the field is empty and at rest.
    Ref<UIRect> caret;        ///< Optional; blinks while it takes the keys.
    int characterLimit = 0;   ///< 0 for none.

    const std::string& Value() const { return value; }
    void SetValue(std::string text);
    /// Adds characters as far as the limit allows.
    void Append(const std::string& characters);
    void RemoveLast();

    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerClick(const PointerEvent& eventData) override;

private:
    void OnUpdate() override;
    void OnDisable() override;
    void TakeKeys();

    std::string value;
    bool editing = false, touched = false;
    double steadySince = 0;
};

}  // namespace hamletry
