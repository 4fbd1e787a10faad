#pragma once

#include <functional>

#include "content/interface/elements.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "interface/widgets/ui_button_selector.h"

/// What the player can press, in the game's theme. A control's object is named after its English words or hint.
namespace hamletry::Ui {

enum class Emphasis { Plain, Primary, Danger };

constexpr float ButtonHeight = 66;
constexpr float RowIndent = 14;  ///< Of the captions of switches and ranges.

/// Gives an object that has a rectangle a raised face that answers the pointer.
void DressAsButton(Selectable& widget, Emphasis emphasis = Emphasis::Plain, float cornerRadius = Theme::ButtonRadius);
/// Makes a widget show the pointer and the focus on an image.
void ShowFeedbackOn(Selectable& widget, UIImage& image);

/// A button with nothing on it yet.
Button& BlankButton(Object& parent, std::string name, const UIBox& box, Emphasis emphasis = Emphasis::Plain);
/// As wide as its parent.
Button& TextButton(Object& parent, Text text, Icon icon = Icon::None, Emphasis emphasis = Emphasis::Plain);
/// A square with a hint on the given side.
Button& IconButton(Object& parent, Icon icon, Text hint, Vec2 hintSide = Anchor::Top, float size = ButtonHeight);
void AddHint(Object& widget, Text text, Vec2 side = Anchor::Top);
/// Binds a button for as long as it lives.
void OnClick(Button& button, std::function<void()> action);
/// Makes a button one that stays selected, without touching the editor's tool.
UIButtonSelectable& MakeChoice(Button& button);

Toggle& Switch(Object& parent, Text caption, bool isOn);
Slider& Range(Object& parent, Text caption, float least, float most, float value);
InputField& TextBox(Object& parent, Text placeholder);
/// Takes what height is left in its column, at most, and scrolls the rest.
Object& ScrollingList(Object& parent, Flow flow = Flow::Column, float gap = 12);

}  // namespace hamletry::Ui
