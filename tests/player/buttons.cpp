/*
 * Turns scenario words into clicks on the live interface. `FindWidget` searches what the canvas
 * currently arranges, while the tool and mode commands search the objects below the gameplay
 * display; clicks then pass through `Click`, which refuses an inactive widget. The mode, prop and
 * day commands bypass it and call the button's own handler or event. Except for the name lookups,
 * the commands use `GameplayUI::Instance` or a menu unchecked, so a town must be open.
 */
#include "player/buttons.h"

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "interface/day_night/day_night_cycle_manager.h"
#include "interface/hud/gameplay_ui.h"
#include "interface/hud/small_prop_button.h"
#include "interface/menus/gameplay_menu.h"
#include "interface/widgets/ui_button.h"
#include "interface/widgets/ui_button_selector.h"

namespace hamletry {
namespace {

void Click(Object& widget) {
    if (!widget.IsActive()) throw std::invalid_argument("the buttons are hidden");
    EventSystem::SendPointerClick(widget, {.pointed = false});
}

const Object& Display() { return GameplayUI::Instance->Owner(); }

// The word `prop` is a prefix that switches the search: after it a button must carry a
// `SmallPropButton` and is matched by its prop's name, without it the button must have none and is
// matched by its object's name. A prop and another tool may therefore share a name.
Object& ToolButton(Words& words) {
    std::string name = words.Word();
    const bool isProp = name == "prop";
    if (isProp) name = words.Word();
    for (UIButtonSelectable* tool : Display().GetAllInChildren<UIButtonSelectable>()) {
        const auto* prop = tool->Owner().Get<SmallPropButton>();
        if (tool->alterOperationTypes && isProp == (prop != nullptr) &&
            (prop ? prop->Prop().Name() : tool->Owner().name) == name)
            return tool->Owner();
    }
    throw Words::Unexpected(name);
}

void ShowCycle(Player& player, DayNightCycleManager::Cycle cycle) {
    // The same button serves both directions, so it is raised just when the wanted cycle is not
    // the current one. Asking for the current cycle merely waits.
    if (DayNightCycleManager::CurrentCycle != cycle) GameplayUI::Instance->dayNightButton->OnClickEvent.Raise();
    player.Wait(0.25f);
}

}  // namespace

Object* FindWidget(std::string_view name) {
    Object* found = nullptr;
    for (const Layout::Element& element : Canvas::ArrangeAll())
        if (Object& object = element.rect->Owner(); object.name == name && object.Get<Selectable>()) found = &object;
    // There is no early return, because a later element lies over an earlier one and its match
    // must win.
    return found;
}

Object& Widget(std::string_view name) {
    Object* widget = FindWidget(name);
    if (!widget) throw std::invalid_argument(fmt::format("\"{}\" is not on the screen", name));
    return *widget;
}

void Press(std::string_view name) { Click(Widget(name)); }

void ChooseTool(Player&, Words& words) {
    Object& button = ToolButton(words);
    // A tool in a folded panel is inactive and `Click` would throw, so the button that opens its
    // panel comes first.
    for (UIButton* unfolding : Display().GetAllInChildren<UIButton>())
        if (unfolding->_subPanel.Get() == button.Parent() && !unfolding->IsOpen()) Click(unfolding->Owner());
    // A click puts down a tool that is in hand.
    if (button.Get<UIButtonSelectable>()->IsSelected()) Click(button);
    Click(button);
}

void ChooseMode(Player&, Words& words) {
    const auto name = words.OneOf<const char*>({{"place", "Build"}, {"remove", "Remove"}, {"erase", "Erase details"}});
    // A PC hides two of the three buttons.
    auto& mode = *Display().Find(name)->Get<UIButtonSelectable>();
    // The handler is called directly, since `Click` throws for a hidden button.
    if (!mode.IsSelected()) mode.Button_OnClicked();
}

void RotateProp(Player&, Words&) { GameplayUI::Instance->rotatePropButton->OnClickEvent.Raise(); }

void ShowDay(Player& player, Words&) { ShowCycle(player, DayNightCycleManager::Cycle::Day); }

void ShowNight(Player& player, Words&) { ShowCycle(player, DayNightCycleManager::Cycle::Night); }

void SaveTown(Player&, Words& words) {
    Press("Menu");
    GameplayMenu::Instance->saveFileName_InputField->SetValue(words.Rest());
    Press("Save");
    // This question is optional; the other presses throw when their widget is absent.
    if (FindWidget("Replace")) Press("Replace");
    Press("Keep building");
}

}  // namespace hamletry
