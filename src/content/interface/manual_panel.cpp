/*
 * Builds the manual as one dialog with a row of tabs, of which the selected one shows its
 * scrolling page. AddManualPanel makes the dialog and the selector, then calls AddPage once for
 * each page with a function that writes the content. The tools page is made of lessons with a
 * picture or an icon, and the other pages are lists of actions and how to do them. Pages start
 * hidden and are shown and hidden by their tab's select and deselect events, so the selector alone
 * decides what is visible.
 */
#include "content/interface/manual_panel.h"

#include "content/interface/dialogs.h"
#include "content/interface/tool_pictures.h"
#include "interface/settings/game_manager.h"

namespace hamletry {
namespace {

using namespace Ui;
namespace Shows = ToolPictures;

/// An entry can take a gamepad's focus, which is how a gamepad scrolls.
Object& Entry(Object& page, Vec2 padding) {
    Object& entry = Group(page, "Entry", {.size = {Fill, Fit}, .flow = Flow::Row, .padding = padding, .gap = 18});
    // The painted background is what the Selectable gives feedback on, so the entry itself shows
    // that a gamepad's focus has reached it.
    ShowFeedbackOn(entry.Add<Selectable>(), Paint(entry, Theme::Sand.WithAlpha(0.55f), Theme::ButtonRadius));
    return entry;
}

// Stacks the title over the explanation in a column that fills the width left beside the picture
// or emblem, so it must be called after that one has been added to the row.
void Explain(Object& entry, Text title, Text explanation) {
    Object& words = Group(entry, "Explanation", {.size = {Fill, Fit}, .flow = Flow::Column, .gap = 2});
    Paragraph(words, std::move(title), 24).alignment = 0;
    Paragraph(words, std::move(explanation), Theme::NoteSize, Theme::FadedInk).alignment = 0;
}

void Lesson(Object& page, Sprite picture, Text title, Text explanation) {
    Object& entry = Entry(page, {16, 12});
    Picture(entry, std::move(picture), {.size = {96, 96}});
    Explain(entry, std::move(title), std::move(explanation));
}

// The emblem's box is 96 wide, like the picture in the other overload, so the words of both kinds
// of lesson start at the same distance from the left. Only the height differs, 64 instead of 96,
// which keeps the entries with icons lower.
void Lesson(Object& page, Icon icon, Text title, Text explanation) {
    Object& entry = Entry(page, {16, 12});
    Glyph(Group(entry, "Emblem", {.size = {96, 64}}), icon, 52, Theme::Accent);
    Explain(entry, std::move(title), std::move(explanation));
}

// Adds one entry for each pair, in the order given. An initializer_list gives only const access to
// its elements, so the texts are passed on as they are and not moved as in Explain.
void ListControls(Object& page, std::initializer_list<std::pair<Text, Text>> controls) {
    for (const auto& [action, how] : controls) {
        Object& entry = Entry(page, {22, 13});
        Label& name = Paragraph(entry, action, Theme::BodySize);
        name.alignment = 0;
        // A fixed width for the action makes the second column line up across entries: 22 of
        // padding, 230 for the name and a gap of 18 put every explanation at 270 from the entry's
        // left edge. An action's translation has to fit into 230 or wrap.
        RectOf(name).size.x = 230;
        Paragraph(entry, how, Theme::NoteSize, Theme::FadedInk).alignment = 0;
    }
}

// The type of the second argument picks the overload: the functions in Shows return a Sprite,
// while Icon values give an emblem. Icons serve the topics for which there is no model to draw.
void WriteTools(Object& page) {
    Lesson(page, Shows::Stone(), Tr("Stone"),
           Tr("Every town starts with stone. Build on the water to lay a quay, then on any side of a block to add "
              "another."));
    Lesson(page, Shows::TimberHouse(), Tr("Timber and brick houses"),
           Tr("Blocks side by side grow into one large house. Roofs, fences and columns appear by themselves."));
    Lesson(page, Shows::Tower(), Tr("Town houses and towers"),
           Tr("Stack them as high as you like. No two look quite alike."));
    Lesson(page, Shows::Door(), Tr("Doors and windows"),
           Tr("Put them on the wall of a house. Someone moves in behind every door, and windows glow at night."));
    Lesson(page, Shows::Balcony(), Tr("Balcony"),
           Tr("Up to three fit along the foot of an upper wall, and they join round corners."));
    Lesson(page, Shows::Road(), Tr("Road"), Tr("Lay it on top of stone. Four pieces in a square become a plaza."));
    Lesson(page, Shows::Stairs(), Tr("Stairs and ladders"),
           Tr("Lean them against a wall, and people will climb. Stacked stairs wind into a spiral."));
    Lesson(page, Shows::Bridge(), Tr("Bridge"),
           Tr("Choose a block, then one of the markers that appear round it. A bridge needs a bank to reach."));
    Lesson(page, Shows::Forest(), Tr("Forest and water"),
           Tr("Plant trees on stone. Four in a square become a pond, and a row between two ponds becomes a river."));
    Lesson(
        page, Shows::Props(), Tr("Props"),
        Tr("Benches, lamps and stalls stand on the ground; lanterns, signs and flower boxes hang on walls. The round "
           "arrow turns them before you place them."));
    Lesson(page, Shows::Villager(), Tr("Guide someone"),
           Tr("Choose a person, then a place to walk to or a prop to use."));
    Lesson(page, Icon::Broom, Tr("Erase details"),
           Tr("A tool removes only what it builds. The broom sweeps away any road, tree, stair, bridge or prop, and "
              "leaves the blocks."));
    Lesson(page, Icon::TwoViews, Tr("The top bar"),
           Tr("Switch between day and night, split the view, repaint the table, send the people home, or hide the "
              "buttons to admire your town."));
    Lesson(page, Icon::Save, Tr("Saving"),
           Tr("Open the menu, give your town a name and save it. It then waits for you in the main menu."));
}

void WriteMouse(Object& page) {
    ListControls(page,
                 {{Tr("Build"), Tr("Left click")},
                  {Tr("Remove"), Tr("Right click")},
                  {Tr("Paint"), Tr("With roads, forests and balconies: hold a button still for a moment, then move")},
                  {Tr("Turn the view"), Tr("Drag with the left or middle button")},
                  {Tr("Move the view"), Tr("Drag with the right button, or W, A, S, D; Q and E for up and down")},
                  {Tr("Zoom"), Tr("Mouse wheel")},
                  {Tr("Move the cursor"), Tr("Mouse or arrow keys")},
                  {Tr("Split view"),
                   Tr("Point at the left half, then fly with W, A, S, D and drag to look round; Shift is faster")},
                  {Tr("Menu"), Tr("Esc")}});
}

void WriteGamepad(Object& page) {
    ListControls(
        page,
        {{Tr("Move the cursor"), Tr("Left stick")},
         {Tr("Build"), Tr("X or the right bumper")},
         {Tr("Remove"), Tr("Y or the left bumper")},
         {Tr("Paint"), Tr("With roads, forests and balconies: hold a button for a moment, then push the left stick")},
         {Tr("Turn the view"), Tr("Hold the right bumper and push the left stick")},
         {Tr("Move the view"), Tr("Hold the left bumper and push the left stick")},
         {Tr("Zoom"), Tr("Right stick")},
         {Tr("Split view"), Tr("Point at the left half and steer it the same way; the triggers move it up and down")},
         {Tr("Buttons"), Tr("Choose with the D-pad, press with A, go back with B")},
         {Tr("Menu"), Tr("Start")}});
}

void WriteTouch(Object& page) {
    ListControls(page, {{Tr("Build"), Tr("Tap")},
                        {Tr("Remove"), Tr("Tap with two fingers, or choose the minus and tap")},
                        {Tr("Turn the view"), Tr("Drag with one finger")},
                        {Tr("Move the view"), Tr("Drag with two fingers")},
                        {Tr("Zoom"), Tr("Pinch")},
                        {Tr("Props"), Tr("Tap a place, turn the prop, then press the tick")}});
}

// Adds a page and the tab that shows it. `write` is a plain function pointer and runs at once, so
// the page is complete before it is hidden, and a writer cannot carry state of its own.
void AddPage(Object& dialog, UIButtonSelector& tabs, Icon icon, Text title, void write(Object&)) {
    Object& page = ScrollingList(dialog, Flow::Column, 8);
    // The dialog's height is fixed in AddManualPanel, and the page takes what the tabs and the
    // other rows leave of it. All pages therefore have the same size, however long their content
    // is.
    page.Get<UIRect>()->size.y = Fill;
    write(page);
    // Hidden until its tab is selected. A page left active here would share the dialog with the
    // selected one.
    page.SetActive(false);

    const UIBox box{.size = {Fill, 84}, .flow = Flow::Column, .padding = {8, 0}};
    // The untranslated title names the button's object. It has to be read here, before the title
    // is moved into the label below.
    Button& button = BlankButton(tabs.Owner(), title.Source(), box);
    Glyph(button.Owner(), icon, 34);
    Words(button.Owner(), std::move(title), Theme::NoteSize);
    UIButtonSelectable& tab = MakeChoice(button);
    // True for the first page alone, because the tab is enlisted only at the end of this function:
    // Tools finds an empty list, while Mouse finds one tab in it. Enlisting the tab earlier would
    // leave the manual without a page at the start.
    tab.selectOnStart = tabs.selectableButtonsList.empty();
    tab.OnSelectEvent.Connect(page, [&page] { page.SetActive(true); });
    tab.OnDeselectEvent.Connect(page, [&page] { page.SetActive(false); });
    tabs.Enlist(tab);
}

}  // namespace

Object& AddManualPanel(Object& parent, std::function<void()> goBack) {
    Object& dialog = Dialog(parent, Tr("Manual"), 960);
    // One height for all tabs, so that the dialog and its back button stay where they are when the
    // page changes.
    dialog.Get<UIRect>()->size.y = 1060;
    const UIBox row{.size = {Fill, Fit}, .flow = Flow::Row, .padding = {6, 0}, .gap = 10};
    // The row is both the layout of the tabs and the owner of their selector. AddPage relies on
    // this when it adds its button to the selector's owner.
    auto& tabs = Group(dialog, "Tabs", row).Add<UIButtonSelector>();
    // The order of these calls is the order of the tabs, and the first one is the page that the
    // manual opens with.
    AddPage(dialog, tabs, Icon::Tools, Tr("Tools"), WriteTools);
    AddPage(dialog, tabs, Icon::Mouse, Tr("Mouse"), WriteMouse);
    AddPage(dialog, tabs, Icon::Gamepad, Tr("Gamepad"), WriteGamepad);
    AddPage(dialog, tabs, Icon::Touch, Tr("Touch"), WriteTouch);
    // The dialog is hidden before `goBack` runs, so the caller can show its own page without the
    // manual still lying there. `goBack` must hold something callable, since calling an empty
    // std::function throws.
    OnClick(BackButton(dialog), [&dialog, goBack = std::move(goBack)] {
        PlayClickSound();
        dialog.SetActive(false);
        goBack();
    });
    dialog.SetActive(false);
    return dialog;
}

}  // namespace hamletry
