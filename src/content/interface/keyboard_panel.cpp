/*
 * Builds an on-screen keyboard for one input field from a table of layouts. Each layout becomes a
 * group of keys kept in a field of KeyboardScript, and its keys call that script to type, erase or
 * change layout. Editing that begins without the mouse brings the keyboard up, while submitting
 * the field, Done or a press outside puts it away.
 */
#include "content/interface/keyboard_panel.h"

#include "content/interface/dialogs.h"
#include "engine/text/utf8.h"
#include "engine/ui/event_system.h"
#include "interface/keyboard/keyboard_drag_handler.h"
#include "interface/keyboard/keyboard_script.h"
#include "interface/settings/game_manager.h"

namespace hamletry {
namespace {

using namespace Ui;
using LayoutField = Ref<Object> KeyboardScript::*;

struct KeyLayout {
    LayoutField field;
    std::array<const char*, 3> rows;
    LayoutField shifted;  ///< None for the symbols.
    LayoutField next;     ///< Where the globe key leads, and what it is called.
    const char* nextName;
};

using K = KeyboardScript;
// The globe key keeps the case: small English leads to small Russian, and capitals to capitals.
// The symbols always lead back to small English, even when they were opened from a Russian layout.
const KeyLayout Layouts[] = {
    {&K::EngLayoutSml, {"qwertyuiop", "asdfghjkl", "zxcvbnm"}, &K::EngLayoutBig, &K::RusLayoutSml, "абв"},
    {&K::EngLayoutBig, {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"}, &K::EngLayoutSml, &K::RusLayoutBig, "АБВ"},
    {&K::RusLayoutSml, {"йцукенгшщзхъ", "фывапролджэё", "ячсмитьбю"}, &K::RusLayoutBig, &K::EngLayoutSml, "abc"},
    {&K::RusLayoutBig, {"ЙЦУКЕНГШЩЗХЪ", "ФЫВАПРОЛДЖЭЁ", "ЯЧСМИТЬБЮ"}, &K::RusLayoutSml, &K::EngLayoutBig, "ABC"},
    {&K::SymbLayout, {"1234567890", "äöüßáéíóúñ", "-_.,'!&()"}, nullptr, &K::EngLayoutSml, "abc"},
};

constexpr float KeyHeight = 64, KeyGap = 6;

// The action runs before the selection is let go, so for a pointer this also undoes the selection
// that the shift key makes.
Button& Key(Object& row, std::string name, float width, std::function<void()> action) {
    Button& key = BlankButton(row, std::move(name), {.size = {width, KeyHeight}});
    key.targetImage->cornerRadius = 14;
    OnClick(key, [action = std::move(action)] {
        PlayClickSound();
        action();
        // A gamepad's cursor does not press what is selected, and a letter may be wanted twice.
        if (!EventSystem::Current()->IsNavigating()) EventSystem::Current()->Select(nullptr);
    });
    return key;
}

void WordKey(Object& row, const std::string& word, float width, std::function<void()> action) {
    Words(Key(row, word, width, std::move(action)).Owner(), word, Theme::ButtonSize);
}

void IconKey(Object& row, Icon icon, Text hint, float width, std::function<void()> action) {
    Object& key = Key(row, hint.Source(), width, std::move(action)).Owner();
    Glyph(key, icon, 32, Theme::Accent);
    AddHint(key, std::move(hint));
}

/// The focus stays on the key, although each layout has its own.
void AddShiftKey(Object& row, KeyboardScript& keyboard, LayoutField shifted) {
    const Text hint = Tr("Capitals");
    IconKey(row, Icon::Shift, hint, 80, [&keyboard, shifted, name = hint.Source()] {
        // The field is read at the press, not while building: when the small English layout is
        // made, the one with capitals does not exist yet.
        Object& layout = *(keyboard.*shifted);
        keyboard.ShowLayout(layout);
        // The shift key has the same name on each layout, so the search finds its twin on the one
        // now shown.
        EventSystem::Current()->Select(layout.Find(name));
    });
}

Object& KeyRow(Object& layout) {
    return Group(layout, "Keys", {.size = {Fill, Fit}, .flow = Flow::Row, .gap = KeyGap});
}

void AddLayout(Object& card, const KeyLayout& design, KeyboardScript& keyboard, ToggleObjects& shown) {
    Object& layout = Group(card, "Layout", {.size = {Fill, Fit}, .flow = Flow::Column, .gap = KeyGap + 3});
    keyboard.*design.field = layout;
    // This and the next helper return actions that outlive AddLayout, so they copy the field or
    // the letter and refer only to the keyboard. As with shift, the target layout is looked up at
    // the press.
    const auto show = [&keyboard](LayoutField other) {
        return [&keyboard, other] { keyboard.ShowLayout(*(keyboard.*other)); };
    };
    const auto type = [&keyboard](std::string letter) {
        return [&keyboard, letter] { keyboard.alphabetFunction(letter); };
    };
    for (const char* const& letters : design.rows) {
        Object& row = KeyRow(layout);
        // Compares addresses, which works because the loop takes each row by reference. A copy
        // would never match.
        const bool last = &letters == &design.rows.back();
        if (last && design.shifted) AddShiftKey(row, keyboard, design.shifted);
        // Splits by character rather than by byte, since a letter such as "й" or "ä" takes two
        // bytes in UTF-8. The letters share the width that the fixed keys leave.
        for (const std::string& letter : Utf8::Characters(letters)) WordKey(row, letter, Fill, type(letter));
        if (last) IconKey(row, Icon::Backspace, Tr("Backspace"), 80, [&keyboard] { keyboard.BackSpace(); });
    }
    Object& row = KeyRow(layout);
    // The symbols have no shifted layout, and so no key that would lead to themselves.
    if (design.shifted) WordKey(row, "123", 96, show(&K::SymbLayout));
    WordKey(row, design.nextName, 96, show(design.next));
    IconKey(row, Icon::Space, Tr("Space"), Fill, type(" "));
    Button& done = TextButton(row, Tr("Done"), Icon::None, Emphasis::Primary);
    RectOf(done).size = {160, KeyHeight};
    done.shortcuts = {"Cancel"};
    OnClick(done, [&shown] { shown.HideObjects(); });
}

}  // namespace

ToggleObjects& AddKeyboard(InputField& field) {
    Object& canvas = AddCanvas("Keyboard", Theme::KeyboardLayer);
    auto& shown = canvas.Add<ToggleObjects>();
    // A clear button over the whole screen, added before the card so that it lies beneath and gets
    // only the presses that miss it.
    OnClick(Backdrop(canvas, "Outside", Theme::Shade.WithAlpha(0)).Add<Button>(), [&shown] { shown.HideObjects(); });

    const UIBox box{.size = {860, Fit}, .anchor = Anchor::Bottom, .padding = {14, 18}, .keepOnScreen = true};
    Object& card = Card(canvas, "Keys", box);
    card.Get<UIImage>()->color = Theme::Groove.Shaded(0.9f);
    card.Add<KeyboardDragHandler>();
    auto& keyboard = card.Add<KeyboardScript>();
    keyboard.TextField = field;
    for (const KeyLayout& layout : Layouts) AddLayout(card, layout, keyboard, shown);
    // Must follow the loop, which fills in the field read here.
    keyboard.ShowLayout(*keyboard.EngLayoutSml);

    field.OnEditingBeganEvent.Connect(shown, [&shown](bool byMouse) {
        if (!byMouse) shown.ShowObjects();
    });
    field.OnSubmitEvent.Connect(shown, &ToggleObjects::HideObjects);
    return shown;
}

}  // namespace hamletry
