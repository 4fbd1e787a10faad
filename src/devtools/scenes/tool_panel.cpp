/*
 * Builds the panel of headings, buttons and switches that a tool scene operates through. The
 * constructor stacks a title button, a help note, a scrolling list and a log line in one card, and
 * the Add functions append to the list. The controls are objects in the scene and their callbacks
 * do not refer to the ToolPanel, so it may be a local variable of the function that builds the
 * scene.
 */
#include "devtools/scenes/tool_panel.h"

#include "content/interface/controls.h"
#include "content/interface/elements.h"
#include "content/town/global_states.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

namespace hamletry {

using namespace Ui;

namespace {

constexpr float Width = 400, RowHeight = 42, TextSize = 19, NoteSize = 16;
/// Below the game's menu button, and above its palette on an upright screen.
constexpr float Drop = 100, MostHeight = 760;

/// Shows the latest line of the log.
class LogLine : public Component {
private:
    void OnCreate() override { Log::OnLineEvent.Connect(*this, &LogLine::Show); }
    void Show(Log::Level level, const std::string& line) {
        // Expects a label on the same object, which is why the constructor adds this component to
        // the owner of a note.
        Label& label = *Owner().Get<Label>();
        label.text = line;
        // Levels other than Info share the warning colour.
        label.color = level == Log::Level::Info ? Theme::FadedInk : Theme::Warning;
    }
};

// Polls its key in each update and flips the toggle when the key goes down, unless the menu is
// open.
class Shortcut : public Component {
public:
    Shortcut(Toggle& toggle, Key key) : toggle(toggle), key(key) {}

private:
    void OnUpdate() override {
        if (Input::KeyDown(key) && !GlobalStates::MenuOpen.isActiveNow) toggle->SetValue(!toggle->Value());
    }

    Ref<Toggle> toggle;
    Key key;
};

void AddSmallButton(Object& parent, ToolPanel::Operation operation, Emphasis emphasis = Emphasis::Plain) {
    Button& button = BlankButton(parent, operation.caption, {.size = {Fill, RowHeight}, .padding = {10, 0}}, emphasis);
    Words(button.Owner(), operation.caption, TextSize, emphasis == Emphasis::Plain ? Theme::Ink : Theme::Cream);
    // The callback is moved into the handler and runs through Guarded. Only `run` is moved; the
    // caption was needed twice above.
    OnClick(button, [run = std::move(operation.run)] { Guarded(run); });
}

Label& AddNote(Object& parent, const std::string& text) {
    Label& note = Paragraph(parent, text, NoteSize, Theme::FadedInk);
    note.alignment = 0;
    return note;
}

}  // namespace

ToolPanel::ToolPanel(const std::string& title, const std::string& help) {
    Object& card = Card(AddCanvas("Developer tools", Theme::HudLayer), "Panel",
                        {.size = {Width, Fit},
                         .maxSize = {Width, MostHeight},
                         .anchor = Anchor::TopLeft,
                         .anchoredPosition = {0, -Drop},
                         .flow = Flow::Column,
                         .padding = {22, 18},
                         .gap = 10});
    AddSmallButton(card,
                   {title,
                    [&card] {
                        // Folding flips the card's direct children, except those that hold a
                        // button themselves. The title therefore stays to unfold the panel, while
                        // the list goes with everything in it.
                        for (Object* part : card.Children())
                            if (!part->Get<Button>()) part->SetActive(!part->IsActiveSelf());
                    }},
                   Emphasis::Primary);
    AddNote(card, help);
    // Children stack in the order in which they are made, so this places the list between the help
    // and the log line.
    list = &ScrollingList(card, Flow::Column, 8);
    AddNote(card, "").Owner().Add<LogLine>();
}

void ToolPanel::AddHeading(const std::string& text) {
    Words(*list, text, TextSize, Theme::Accent, {.size = {Fill, 34}}).alignment = 0;
}

void ToolPanel::AddButtons(std::vector<Operation> operations) {
    // One row for the whole call, whose buttons share its width.
    Object& row = Group(*list, "Buttons", {.size = {Fill, RowHeight}, .flow = Flow::Row, .gap = 8});
    for (Operation& operation : operations) AddSmallButton(row, std::move(operation));
}

Toggle& ToolPanel::AddSwitch(const std::string& caption, bool isOn, std::function<void(bool)> set) {
    Toggle& toggle = Switch(*list, caption, isOn);
    toggle.Owner().name = caption;
    // Switch returns the toggle, but the height and the caption's text size belong to the row
    // around it.
    Object& row = *toggle.Owner().Parent();
    row.Get<UIRect>()->size.y = RowHeight - 2;
    row.GetInChildren<Label>()->fontSize = TextSize;
    set(isOn);
    // Moved only after the direct call above, since a moved-from function can no longer be relied
    // on.
    toggle.OnValueChangedEvent.Connect(toggle, std::move(set));
    return toggle;
}

// The lambda refers to the caller's flag itself. As the first call passes false, a flag that was
// true before is cleared here.
Toggle& ToolPanel::AddSwitch(const std::string& caption, bool& flag) {
    return AddSwitch(caption, false, [&flag](bool on) { flag = on; });
}

// Disables the component at once, even if it was enabled until now.
Toggle& ToolPanel::AddSwitch(const std::string& caption, Component& component) {
    return AddSwitch(caption, false, [&component](bool on) { component.SetEnabled(on); });
}

// On an object of its own, so that it also works while the panel is folded.
void ToolPanel::AddShortcut(Toggle& toggle, Key key) { Object::Create("Shortcut").Add<Shortcut>(toggle, key); }

}  // namespace hamletry
