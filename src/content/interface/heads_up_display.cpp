/*
 * Builds the buttons that lie over the town and hands GameplayUI the objects it works with.
 * AddHeadsUpDisplay makes one canvas of buttons under the display and fills it with the palette,
 * the menu and view bars, the divider and the painting bar, while the clear view gets a canvas of
 * its own. The table switcher and the split tool are looked up in the scene, so they must exist
 * before this runs. The divider and the second view's room follow the two-view icon, so whatever
 * switches that icon moves the layout too.
 */
#include "content/interface/heads_up_display.h"

#include "characters/people/ai_manager.h"
#include "content/interface/dialogs.h"
#include "content/interface/palette_panel.h"
#include "content/surroundings/table.h"
#include "engine/scene/scene.h"
#include "engine/time/tween.h"
#include "interface/camera/camera_split_tool.h"
#include "interface/settings/game_manager.h"
#include "interface/surroundings/table_material_switcher.h"
#include "interface/utilities/hide_objects_and_wait.h"
#include "interface/utilities/object_events.h"
#include "interface/widgets/ui_hint.h"

namespace hamletry {
namespace {

using namespace Ui;

constexpr float ButtonSize = 64, Spacing = 10;

Object& Bar(Object& parent, std::string name, Vec2 anchor) {
    return Card(parent, std::move(name),
                {.anchor = anchor, .flow = Flow::Row, .padding = Vec2(Spacing), .gap = Spacing});
}

Button& BarButton(Object& bar, Icon icon, Text hint) {
    return IconButton(bar, icon, std::move(hint), Anchor::Bottom, ButtonSize);
}

/// The two icons of a button that shows a state.
std::pair<Object*, Object*> IconPair(const Component& button, Icon second) {
    // The first label found below the button counts as its first icon, so the button must have one
    // by now. The second icon copies its size.
    Label& first = *button.Owner().GetInChildren<Label>();
    return {&first.Owner(), &Glyph(button.Owner(), second, first.fontSize).Owner()};
}

void AddSpawningSwitch(Object& bar) {
    const Text hint = Tr("Townspeople");
    auto& toggle = Group(bar, hint.Source(), {.size = Vec2(ButtonSize)}).Add<Toggle>(true);
    DressAsButton(toggle);
    Glyph(toggle.Owner(), Icon::People, 35);
    const auto [on, off] = IconPair(toggle, Icon::NoPeople);
    // The toggle starts on, so its second icon starts hidden. The handler below keeps the two
    // opposite from then on.
    off->SetActive(false);
    AddHint(toggle.Owner(), hint, Anchor::Bottom);
    toggle.OnValueChangedEvent.Connect(toggle, [on = on, off = off](bool isOn) {
        PlayClickSound();
        on->SetActive(isOn);
        off->SetActive(!isOn);
        AIManager::Instance->CanSpawnCharacters(isOn);
    });
}

Object& AddTableMenu(Object& corner) {
    Object& menu = Bar(corner, "Table colours", Anchor::Right);
    auto& selector = menu.Add<UIButtonSelector>();
    auto& table = *Scene::Root().GetInChildren<TableMaterialSwitcher>();
    // The index counts along TableStyles and is what SwitchMaterial receives, so both must keep
    // the styles in the same order. The click handler copies it, because it changes with each
    // pass. The style at index 0 is the one selected at the start.
    for (int index = 0; const TableStyle& style : TableStyles()) {
        Button& button = BlankButton(menu, style.name.Source(), {.size = Vec2(ButtonSize)});
        Patch(button.Owner(), {.size = {42, 42}}, style.swatch).border = {2, Theme::Shade.WithAlpha(0.25f)};
        AddHint(button.Owner(), style.name, Anchor::Bottom);
        UIButtonSelectable& choice = MakeChoice(button);
        choice.selectOnStart = index == 0;
        OnClick(button, [&table, index] { table.SwitchMaterial(index); });
        selector.Enlist(choice);
        ++index;
    }
    return menu;
}

/// Hides the display until the next click, with a note that soon fades.
HideObjectsAndWait& AddClearView(Object& display, Object& buttons) {
    Object& canvas = AddCanvas("Clear view", Theme::HudLayer, &display);
    Backdrop(canvas, "Anywhere", Theme::Shade.WithAlpha(0));
    Object& note = Card(canvas, "Note", {.anchor = Anchor::Bottom, .padding = {26, 14}});
    Words(note, Tr("Click or tap to bring the buttons back"));
    note.Add<ObjectEvents>().OnShownEvent.Connect(note, [&note] {
        // The value runs from 6 down to 0, but opacity stops at 1, so the note stays solid until
        // the value drops below 1. At an even pace that is about 2.1 of the 2.5 seconds, with the
        // fade in the last 0.4.
        const auto fade = [&rect = *note.Get<UIRect>()](float left) { rect.opacity = std::min(left, 1.f); };
        Tween::Value(note, 6, 0, fade, {.duration = 2.5f});
    });
    auto& clearView = canvas.Add<HideObjectsAndWait>();
    // Only the canvas of buttons is hidden. The clear view's canvas hangs from the display beside
    // it, so it can stay to catch the click.
    clearView.objectsToDisactivate = {buttons};
    return clearView;
}

/// The colours lie under the view buttons, where their hints would: while they are out, the hints drop below them.
void KeepHintsOffTheColours(const Object& bar, Object& colours) {
    // The height of the row of colours and the gap above it: a button of 64, padding of 10 above
    // and below, and 10 between the bars, 94 in all.
    constexpr float Drop = ButtonSize + 3 * Spacing;
    auto& events = colours.Add<ObjectEvents>();
    for (const UIHint* hint : bar.GetAllInChildren<UIHint>()) {
        UIRect& rect = *hint->hintUIObj->Get<UIRect>();
        // The shifts are relative, so showing and hiding must take turns for a hint to come back
        // to where it was. Moving it by a difference also keeps the offset it had before.
        events.OnShownEvent.Connect(rect, [&rect] { rect.anchoredPosition.y -= Drop; });
        events.OnHiddenEvent.Connect(rect, [&rect] { rect.anchoredPosition.y += Drop; });
    }
}

void AddViewButtons(Object& canvas, GameplayUI& ui) {
    Object& corner = Group(canvas, "View", {.anchor = Anchor::TopRight, .flow = Flow::Column, .gap = Spacing});
    Object& bar = Bar(corner, "View buttons", Anchor::Right);
    ui.dayNightButton = BarButton(bar, Icon::Sun, Tr("Day and night"));
    std::tie(ui.dayIconOj, ui.nightIconOj) = IconPair(*ui.dayNightButton, Icon::Moon);
    ui.splitCameraButton = BarButton(bar, Icon::OneView, Tr("Split view"));
    std::tie(ui.oneCameraIconObj, ui.twoCameraIconObj) = IconPair(*ui.splitCameraButton, Icon::TwoViews);
    ui.tableColorMenuButton = BarButton(bar, Icon::Paints, Tr("Table colour"));
    ui.tableMenuObj = AddTableMenu(corner);
    AddSpawningSwitch(bar);
    // The capture builds the clear view once, along with the buttons, and each click only uses it
    // again.
    OnClick(BarButton(bar, Icon::Hide, Tr("Hide the buttons")), [&clearView = AddClearView(ui.Owner(), canvas)] {
        PlayClickSound();
        clearView.HideComponents();
    });
    // Comes after the last button, because it reaches only the hints that the bar already has.
    KeepHintsOffTheColours(bar, *ui.tableMenuObj);
}

void AddMenuButtons(Object& canvas, GameplayUI& ui) {
    Object& bar = Bar(canvas, "Menu buttons", Anchor::TopLeft);
    ui.menuButton = BarButton(bar, Icon::Menu, Tr("Menu"));
    auto& splitTool = *Scene::Root().GetInChildren<CameraSplitTool>();
    Button& recenter = BarButton(bar, Icon::Recenter, Tr("Fetch the second camera"));
    splitTool.cameraRecenterButtonObj = recenter.Owner();
    OnClick(recenter, [&splitTool] {
        PlayClickSound();
        splitTool.RecenterSecondCamera();
    });
}

/// Shows the line between the two views, and the room of the second one, together with their icon.
void BindSecondView(Object& line, Object& room, Object& twoViewsIcon) {
    // The icon serves as the signal, so nothing here has to ask the camera tool whether the view
    // is split.
    auto& events = twoViewsIcon.Add<ObjectEvents>();
    for (Object* shown : {&line, &room}) {
        events.OnShownEvent.Connect(*shown, [shown] { shown->SetActive(true); });
        events.OnHiddenEvent.Connect(*shown, [shown] { shown->SetActive(false); });
    }
}

void AddPaintingBar(Object& mainView, GameplayUI& ui) {
    const UIBox box{.size = {180, 22}, .anchor = Anchor::Top, .anchoredPosition = {0, -110}, .padding = {5, 5}};
    // The track's padding of 5 leaves its fill 170 by 12 out of 180 by 22.
    ui.speedModeBarBG = Patch(mainView, box, Theme::Cream).Owner();
    ui.speedModeBarFill = Patch(*ui.speedModeBarBG, {.size = {Fill, Fill}}, Theme::Accent);
    ui.speedModeBarBG->SetActive(false);
}

}  // namespace

Object& AddHeadsUpDisplay(const LoadingPanel& loading) {
    Object& display = Object::Create("Heads-up display");
    auto& ui = display.Add<GameplayUI>();
    ui.loadingScreenObj = loading.screen;
    ui.loadingBarFillImage = loading.bar;
    Object& canvas = AddCanvas("Buttons", Theme::HudLayer, &display);
    // It floats, so it takes no room in the canvas's own arrangement.
    Object& divider = Patch(canvas, {.size = {6, Fill}, .floats = true}, Theme::Cream, 0).Owner();
    // What belongs to the main camera stays in its half of a split view: the second view's room pushes it aside.
    Object& views = Group(canvas, "Views", {.size = {Fill, Fill}, .flow = Flow::Row, .gap = 2 * Theme::Margin});
    // Both rooms ask to fill the row and share what the gap leaves: with a row of 1000 and a gap
    // of 40, each gets 480. While this one is hidden, the main view has the whole row.
    Object& secondView = Group(views, "Second view", {.size = {Fill, Fill}});
    Object& mainView = Group(views, "Main view", {.size = {Fill, Fill}});
    AddPalette(mainView, ui);
    AddMenuButtons(canvas, ui);
    AddViewButtons(canvas, ui);
    // Needs the two-view icon, which AddViewButtons has just stored.
    BindSecondView(divider, secondView, *ui.twoCameraIconObj);
    AddPaintingBar(mainView, ui);
    return display;
}

}  // namespace hamletry
