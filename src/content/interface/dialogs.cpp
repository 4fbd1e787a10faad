/*
 * Builds whole panels out of the pieces in elements: a backdrop that catches the pointer, a titled
 * card that slides and fades in, and a question with two answers. Ask starts from Dialog, which
 * starts from Card, so a question gets the same entrance as other dialogs. The buttons come back
 * with no action attached here, and the caller connects the clicks.
 */
#include "content/interface/dialogs.h"

#include "engine/time/tween.h"
#include "interface/utilities/object_events.h"

namespace hamletry::Ui {
namespace {

void PopUpWhenShown(Object& dialog) {
    dialog.Add<ObjectEvents>().OnShownEvent.Connect(dialog, [&dialog] {
        const auto show = [&rect = *dialog.Get<UIRect>()](float progress) {
            rect.opacity = progress;
            // The card rises 18 units into place: at progress 0.5 it is half opaque and still 9
            // units low.
            rect.anchoredPosition.y = (progress - 1) * 18;
        };
        // Sets the starting state at once, so it does not depend on when the tween takes its first
        // step.
        show(0);
        Tween::Value(dialog, 0, 1, show, {.duration = 0.16f, .ease = Ease::OutCubic});
    });
}

}  // namespace

Object& Backdrop(Object& parent, std::string name, Color color) {
    Object& backdrop =
        Group(parent, std::move(name), {.size = {Fill, Fill}, .padding = Vec2(Theme::Margin), .floats = true});
    Paint(backdrop, color, 0).raycastTarget = true;
    return backdrop;
}

Object& Veil(Object& parent) { return Backdrop(parent, "Veil", Theme::Shade.WithAlpha(0.4f)); }

Object& Dialog(Object& parent, Text title, float width) {
    Object& dialog = Card(parent, title.Source() + " dialog",
                          {.size = {width, Fit}, .flow = Flow::Column, .padding = {30, 28}, .gap = 14});
    Paragraph(dialog, std::move(title), Theme::TitleSize);
    PopUpWhenShown(dialog);
    return dialog;
}

Button& BackButton(Object& dialog) {
    Button& back = TextButton(dialog, Tr("Back"), Icon::Back);
    RectOf(back).maxSize.x = 280;
    back.shortcuts = {"Cancel", "Menu"};
    return back;
}

Question Ask(Object& parent, Text title, Text consequence, Text yes) {
    Object& dialog = Dialog(parent, std::move(title), 688);
    Label& words = Paragraph(dialog, std::move(consequence), Theme::BodySize, Theme::FadedInk);
    Object& answers = Group(dialog, "Answers", {.size = {Fill, Fit}, .flow = Flow::Row, .padding = {0, 6}, .gap = 16});
    Button& no = TextButton(answers, Tr("Cancel"));
    no.shortcuts = {"Cancel"};
    dialog.SetActive(false);
    return {dialog, words, no, TextButton(answers, std::move(yes), Icon::None, Emphasis::Danger)};
}

}  // namespace hamletry::Ui
