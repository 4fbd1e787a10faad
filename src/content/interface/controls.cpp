/*
 * Assembles the player's controls from groups, painted patches, icons and words, and ties these to
 * the engine's widgets. Buttons pass through BlankButton and DressAsButton, while switches and
 * ranges share a captioned row and a clear RowControl. ShowFeedbackOn gives buttons, row controls
 * and text boxes the same focus ring. Most functions return the widget they made, so that the
 * caller can bind events or change it further.
 */
#include "content/interface/controls.h"

#include "engine/ui/scroll_view.h"
#include "interface/settings/game_manager.h"
#include "interface/widgets/ui_hint.h"

namespace hamletry::Ui {
namespace {

constexpr float RowHeight = 52;

Color FaceOf(Emphasis emphasis) {
    return emphasis == Emphasis::Plain ? Theme::Sand : emphasis == Emphasis::Primary ? Theme::Accent : Theme::Warning;
}

/// A caption with room for a control at its right.
Object& SettingRow(Object& parent, const Text& caption) {
    Object& row = Group(parent, caption.Source(),
                        {.size = {Fill, RowHeight}, .flow = Flow::Row, .padding = {RowIndent, 0}, .gap = 8});
    // The caption fills the width that is left, which pushes the control after it to the right end
    // of the row.
    Words(row, caption, Theme::BodySize, Theme::Ink, {.size = {Fill, Fit}}).alignment = 0;
    return row;
}

/// A clear control that is larger than it looks, and so easy to hit.
template <class Widget, class... Args>
Widget& RowControl(Object& row, const UIBox& box, Args... args) {
    // The further arguments go to the widget's constructor: the state of a Toggle, or the bounds
    // and value of a Slider. The paint is fully transparent, and is there to catch the pointer and
    // to carry the focus ring.
    Object& control = Group(row, "Control", box);
    auto& widget = control.Add<Widget>(args...);
    UIImage& area = Paint(control, Theme::Cream.WithAlpha(0), Theme::ButtonRadius);
    area.raycastTarget = true;
    ShowFeedbackOn(widget, area);
    return widget;
}

// Floats outside the flow with its pivot in its middle, so the widget that holds the rectangle can
// place it by its centre.
UIRect& Knob(Object& track, float size) {
    UIImage& knob = Patch(track, {.size = Vec2(size), .pivot = Anchor::Center, .floats = true}, Theme::Paper);
    knob.shadow = {.blur = 4, .drop = 2, .color = Theme::Shade.WithAlpha(0.4f)};
    return RectOf(knob);
}

}  // namespace

// Replaces all of the widget's feedback, so tints and zoom must be set after this call, as
// DressAsButton does.
void ShowFeedbackOn(Selectable& widget, UIImage& image) {
    widget.targetImage = image;
    widget.feedback = {.focusColor = Theme::Ink, .focusWidth = 4};
}

void DressAsButton(Selectable& widget, Emphasis emphasis, float cornerRadius) {
    UIImage& face = Paint(widget.Owner(), FaceOf(emphasis), cornerRadius);
    face.raycastTarget = true;
    face.footShade = 0.965f;
    // The lip under a plain face has a colour of its own, and under the others it is a darker
    // shade of the face.
    face.shadow = {.drop = 3, .color = emphasis == Emphasis::Plain ? Theme::Groove : face.color.Shaded(0.72f)};
    ShowFeedbackOn(widget, face);
    const float brighter = emphasis == Emphasis::Plain ? 1.045f : 1.14f;
    widget.feedback.hoverTint = Color{}.Shaded(brighter);
    widget.feedback.pressTint = Color{}.Shaded(0.92f);
    widget.feedback.pressZoom = 0.96f;
}

Button& BlankButton(Object& parent, std::string name, const UIBox& box, Emphasis emphasis) {
    auto& button = Group(parent, std::move(name), box).Add<Button>();
    DressAsButton(button, emphasis);
    return button;
}

Button& TextButton(Object& parent, Text text, Icon icon, Emphasis emphasis) {
    const UIBox box{.size = {Fill, ButtonHeight}, .flow = Flow::Row, .padding = {20, 0}, .gap = 14};
    // The name is read from the text here, before the text is moved into the label below.
    Button& button = BlankButton(parent, text.Source(), box, emphasis);
    const bool plain = emphasis == Emphasis::Plain;
    if (icon != Icon::None) Glyph(button.Owner(), icon, 32, plain ? Theme::Accent : Theme::Cream);
    Words(button.Owner(), std::move(text), Theme::ButtonSize, plain ? Theme::Ink : Theme::Cream);
    return button;
}

Button& IconButton(Object& parent, Icon icon, Text hint, Vec2 hintSide, float size) {
    Button& button = BlankButton(parent, hint.Source(), {.size = Vec2(size)});
    // Rounded to a whole size: a button of 66 gets an icon of 36 rather than 36.3.
    Glyph(button.Owner(), icon, std::round(size * 0.55f));
    AddHint(button.Owner(), std::move(hint), hintSide);
    return button;
}

// The pivot mirrors the side, so the bubble grows away from the widget. A side of {1, 0.5} gives
// the pivot {0, 0.5} and the offset {18, 0}: the bubble's left edge stands 18 beyond the widget's
// right edge.
void AddHint(Object& widget, Text text, Vec2 side) {
    Object& bubble = Group(widget, "Hint",
                           {.size = {Fit, 44},
                            .minSize = {120, 0},
                            .anchor = side,
                            .pivot = 1.f - side,
                            .anchoredPosition = (side - 0.5f) * 36.f,
                            .padding = {12, 0},
                            .overlay = true,
                            .keepOnScreen = true});
    Paint(bubble, Theme::Ink.WithAlpha(0.94f), 16);
    auto& hint = widget.Add<UIHint>();
    hint.hintUIObj = bubble;
    hint.hintUIText = Words(bubble, std::move(text), Theme::NoteSize, Theme::Cream);
    hint.sizePerCharacter = 15;
}

void OnClick(Button& button, std::function<void()> action) { button.OnClickEvent.Connect(button, std::move(action)); }

UIButtonSelectable& MakeChoice(Button& button) {
    auto& choice = button.Owner().Add<UIButtonSelectable>();
    choice.selectColor = Theme::PaleAccent;
    // The same colour as a plain face, so this suits buttons of plain emphasis.
    choice.deselectColor = Theme::Sand;
    choice.alterOperationTypes = choice.useAsToggle = false;
    return choice;
}

Toggle& Switch(Object& parent, Text caption, bool isOn) {
    Object& row = SettingRow(parent, caption);
    Object& track = Patch(row, {.size = {68, 38}, .padding = {19, 0}}, Theme::Groove).Owner();
    // All of the row answers, so that a gamepad's focus cannot slip past it.
    auto& toggle = RowControl<Toggle>(row, {.size = {Fill, Fill}, .floats = true}, isOn);
    Object& lit = Patch(track, {.size = {Fill, Fill}, .floats = true}, Theme::Accent).Owner();
    toggle.onGraphic = lit.Get<UIRect>();
    // The knob's centre travels 30, which is the track's 68 less 19 at each end. With a size of 30
    // it stays 4 away from the ends, as it does from the long sides of the 38 high track.
    toggle.knob = Knob(Group(track, "Travel", {.size = {30, 0}, .floats = true}), 30);
    // A change while the toggle is not live makes no sound. The connection belongs to the toggle
    // itself, so the captured reference does not outlast it.
    toggle.OnValueChangedEvent.Connect(toggle, [&toggle](bool) {
        if (toggle.IsLive()) PlayClickSound();
    });
    return toggle;
}

Slider& Range(Object& parent, Text caption, float least, float most, float value) {
    // The padding of 18 is more than half the knob, which thus stays inside the control at both
    // ends of the range.
    auto& slider =
        RowControl<Slider>(SettingRow(parent, caption), {.size = {230, Fill}, .padding = {18, 0}}, least, most, value);
    // Only the visible groove is 12 high; the slider around it takes the full height of the row.
    Object& track = Patch(slider.Owner(), {.size = {Fill, 12}}, Theme::Groove).Owner();
    slider.track = track.Get<UIRect>();
    slider.fill = Patch(track, {.size = {Fill, Fill}}, Theme::Accent);
    slider.knob = Knob(track, 30);
    return slider;
}

InputField& TextBox(Object& parent, Text placeholder) {
    const UIBox box{.size = {Fill, ButtonHeight}, .flow = Flow::Row, .padding = {18, 0}, .gap = 2};
    Object& frame = Group(parent, placeholder.Source(), box);
    auto& field = frame.Add<InputField>();
    UIImage& paper = Paint(frame, Theme::Paper, Theme::ButtonRadius);
    paper.raycastTarget = true;
    paper.border = {2.5f, Theme::Groove};
    ShowFeedbackOn(field, paper);
    field.label = Words(frame, "", Theme::ButtonSize);
    // Follows the label in the row, so it moves along as the text grows.
    field.caret = RectOf(Patch(frame, {.size = {3, 32}}, Theme::Accent));
    const Color faint = Theme::FadedInk.WithAlpha(0.75f);
    // Floats, so it takes no room in the row and leaves the label and caret at the start. The move
    // comes last, since the frame's name is read from the same text.
    field.placeholder = RectOf(Words(frame, std::move(placeholder), Theme::BodySize, faint, {.floats = true}));
    return field;
}

Object& ScrollingList(Object& parent, Flow flow, float gap) {
    // The padding leaves room for the lips and focus rings of what is inside.
    Object& list =
        Group(parent, "List", {.size = {Fill, Fit}, .flow = flow, .padding = {6, 6}, .gap = gap, .justify = 0});
    // Transparent, but it catches the pointer in the gaps between items too.
    Paint(list, Theme::Cream.WithAlpha(0), 0).raycastTarget = true;
    // Floats, so the thumb takes no place among the items.
    const UIBox thumb{.size = {8, 0}, .anchor = Anchor::TopRight, .anchoredPosition = {14, 0}, .floats = true};
    list.Add<ScrollView>().thumb = RectOf(Patch(list, thumb, Theme::Groove));
    return list;
}

}  // namespace hamletry::Ui
