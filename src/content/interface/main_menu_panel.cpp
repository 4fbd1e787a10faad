/*
 * Builds the screens of the main menu on one canvas and fills in the fields of MainMenuUI and
 * LoadGameMenu, which run them. AddMainMenu makes the card of buttons, the manual, the list of
 * towns and the settings in turn, and gives the last three the same way back. The list gets a
 * template for its rows rather than the rows themselves, and its messages take the town's name at
 * the moment they are shown.
 */
#include "content/interface/main_menu_panel.h"

#include "content/interface/dialogs.h"
#include "content/interface/game_interface.h"
#include "content/interface/loading_panel.h"
#include "content/interface/manual_panel.h"
#include "content/interface/settings_panel.h"
#include "interface/menus/load_game_button.h"
#include "interface/menus/load_game_menu.h"
#include "interface/menus/main_menu_ui.h"
#include "interface/utilities/aspect_ratio_tracker.h"
#include "interface/utilities/object_events.h"

namespace hamletry {
namespace {

using namespace Ui;

void BuildTownPlace(Object& place) {
    place.Add<UIRect>(UIBox{.size = {Fill, ButtonHeight}});
    Object& row = Group(place, "Town entry", {.size = {Fill, Fit}, .flow = Flow::Row, .gap = 12});
    auto& entry = row.Add<LoadGameButton>();
    Button& open = TextButton(row, "Town", Icon::Cottage);
    RectOf(open).justify = 0;
    entry.buttonComponent = open;
    // Finds the label by the name that Words gives its object, so renaming that object would break
    // this lookup. The text "Town" only holds the place of a real name.
    Label& name = *open.Owner().Find("Words")->Get<Label>();
    name.alignment = 0;  // A long name shrinks to fit, and still starts where the others do.
    entry.buttonText = name;
    entry.deleteButton = IconButton(row, Icon::Trash, Tr("Delete"), Anchor::Left);
}

void AddDeletionMessages(Object& dialog, LoadGameMenu& menu) {
    Label& none = Paragraph(dialog, Tr("No saved towns are left."), Theme::BodySize, Theme::FadedInk);
    RectOf(none).padding.y = 12;
    menu.noTownsMessageObj = none.Owner();
    Label& failed = Paragraph(dialog, {}, Theme::NoteSize, Theme::Warning);
    menu.deleteFailedMessageObj = failed.Owner();
    // The text is written on each showing, because the town to delete is not known while the menu
    // is built.
    failed.Owner().Add<ObjectEvents>().OnShownEvent.Connect(menu, [&menu, &failed] {
        failed.text = Tr("\"{}\" could not be deleted. Its folder may be write-protected.", menu.FileToDelete());
    });
}

LoadGameMenu& AddTownList(Object& canvas) {
    auto& menu = Object::Create("Load menu").Add<LoadGameMenu>();
    Object& dialog = Dialog(canvas, Tr("Your towns"), 680);
    menu.loadMenuObj = dialog;
    menu.loadGameButtonTemplate = Template("Town place", BuildTownPlace);
    menu.loadGameButtonsParent = ScrollingList(dialog);
    AddDeletionMessages(dialog, menu);
    menu.backButton = BackButton(dialog);

    const Question question = Ask(canvas, Tr("Delete this town?"), {}, Tr("Delete"));
    // Added to the "Cancel" that Ask has already set, so either shortcut answers no.
    question.no.shortcuts.push_back("Menu");
    // Dialog has already put an ObjectEvents on the card for its entrance, so this joins that one
    // instead of adding another. The question was built with an empty consequence, which is filled
    // in here.
    question.dialog.Get<ObjectEvents>()->OnShownEvent.Connect(menu, [&menu, &words = question.consequence] {
        words.text = Tr("\"{}\" will be gone for good.", menu.FileToDelete());
    });
    menu.deleteSavedFilePopup = question.dialog;
    menu.deleteSavedFile_YesButton = question.yes;
    menu.deleteSavedFile_NoButton = question.no;
    return menu;
}

Object& AddButtons(Object& canvas, MainMenuUI& menu) {
    Object& card =
        Card(canvas, "Main menu", {.size = {470, Fit}, .flow = Flow::Column, .padding = {36, 34}, .gap = 14}, 40);
    Words(card, "Hamletry", 76).lineHeight = 1.1f;
    Paragraph(card, Tr("A little town of your own"), Theme::BodySize, Theme::Accent);
    // An empty spacer. With the column's gap of 14 on both sides of it, the first button stands 32
    // below the text instead of 14.
    Group(card, "Gap", {.size = {0, 4}});
    menu.newGameButton = TextButton(card, Tr("New town"), Icon::Play, Emphasis::Primary);
    menu.loadGameButton = TextButton(card, Tr("Load a town"), Icon::Folder);
    menu.settingsButton = TextButton(card, Tr("Settings"), Icon::Settings);
    menu.manualButton = TextButton(card, Tr("Manual"), Icon::Book);
    menu.creditsButton = TextButton(card, Tr("Credits"), Icon::Heart);
    menu.exitButton = TextButton(card, Tr("Exit"), Icon::Exit);

    // Beside the town on a wide screen, and below it on a tall one.
    canvas.Add<AspectRatioTracker>().onAspectRatioChanged.Connect(card, [&rect = *card.Get<UIRect>()](float aspect) {
        // On a wide screen the card moves inward as the screen widens: at an aspect of 2 its
        // anchor is 6% across, plus 16 units, at half height. At 1 or less it is centred, 3% up
        // from the bottom.
        rect.anchor = aspect > 1 ? Vec2(0.06f * (aspect - 1), 0.5f) : Vec2(0.5f, 0.03f);
        rect.anchoredPosition.x = aspect > 1 ? 16 : 0;
    });
    return card;
}

}  // namespace

void AddMainMenu() {
    auto& menu = Object::Create("Main menu logic").Add<MainMenuUI>();
    // Copied into each handler, and it holds only a reference to the menu, which therefore has to
    // last as long as the buttons do.
    const auto goBack = [&menu] { menu.EnableMainMenu(); };
    Object& canvas = AddCanvas("Menus", Theme::MenuLayer);
    menu.mainMenuObj = AddButtons(canvas, menu);
    menu.loadingScreenObj = AddLoadingPanel().screen;
    menu.manualObj = AddManualPanel(canvas, goBack);

    menu.loadGameMenu = AddTownList(canvas);
    menu.loadGameMenuObj = menu.loadGameMenu->loadMenuObj;
    // The button exists only once AddTownList has stored it in the menu.
    OnClick(*menu.loadGameMenu->backButton, goBack);

    const SettingsMenu& settings = AddSettingsPanel(canvas);
    menu.settingsMenuObj = settings.settingMenuObj;
    OnClick(*settings.backButton, goBack);
    // Comes last, because the notice hides the menu through mainMenuObj and loadGameMenuObj, which
    // are set above.
    AddRefusedTownNotice(canvas, menu);
}

}  // namespace hamletry
