/*
 * Holds the typed text and keeps the label, caret and placeholder in step with it. A left click
 * starts editing, each update then takes the keys, and Return or disabling ends it. Changes pass
 * through SetValue, which refreshes the label and raises the event.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace hamletry {

// Setting equal text does nothing, not even raise the event. The character limit is not applied
// here.
void InputField::SetValue(std::string text) {
    if (value == text) return;
    value = std::move(text);
    label->text = value;
    steadySince = Time::Now();
    OnValueChangedEvent.Raise(value);
}

void InputField::Append(const std::string& characters) {
    // Builds the whole result first, so several characters raise one event. With a limit of 5,
    // adding "xyz" to "abcd" gives "abcdx".
    std::string longer = value;
    for (const std::string& character : Utf8::Characters(characters))
        if (characterLimit == 0 || std::ssize(Utf8::Characters(longer)) < characterLimit) longer += character;
    SetValue(std::move(longer));
}

void InputField::RemoveLast() { SetValue(Utf8::WithoutLast(value)); }

void InputField::OnPointerClick(const PointerEvent& eventData) {
    if (eventData.button != 0) return;
    editing = true;
    steadySince = Time::Now();
    // Uses what the press recorded about touches, not the touches present at the click.
    OnEditingBeganEvent.Raise(Input::MouseUp(MouseButton::Left) && !touched);
}

void InputField::OnPointerDown(const PointerEvent& eventData) {
    Selectable::OnPointerDown(eventData);
    touched = !Input::Touches().empty();
}

void InputField::OnUpdate() {
    if (placeholder) placeholder->opacity = value.empty() && !editing;
    // Lit for the first 0.6 of each second, counted from the last change, so it stays visible
    // while typing.
    if (caret) caret->opacity = editing && std::fmod(Time::Now() - steadySince, 1) < 0.6;
    if (editing) TakeKeys();
}

void InputField::TakeKeys() {
    if (Input::KeyTyped(Key::Backspace)) RemoveLast();
    Append(Input::TypedText());
    // Comes after Append, so characters typed in the same frame are in the value when submitting.
    if (Input::KeyDown(Key::Return) || Input::KeyDown(Key::KeypadEnter)) {
        editing = false;
        OnSubmitEvent.Raise();
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    editing = false;
}

}  // namespace hamletry
