#pragma once

#include "content/interface/controls.h"

/// Whole panels, in the game's theme.
namespace hamletry::Ui {

/// Covers the screen with a colour and keeps the pointer and the focus from what lies below.
Object& Backdrop(Object& parent, std::string name, Color color);
/// A backdrop that dims the town.
Object& Veil(Object& parent);
/// A centred card with a title, whose content runs down in a column. It pops up whenever it is shown.
Object& Dialog(Object& parent, Text title, float width);
/// Also answers Escape and a gamepad's back button.
Button& BackButton(Object& dialog);

struct Question {
    Object& dialog;
    Label& consequence;
    Button &no, &yes;
};
/// Starts hidden. The focus and the back button both mean no.
Question Ask(Object& parent, Text title, Text consequence, Text yes);

}  // namespace hamletry::Ui
