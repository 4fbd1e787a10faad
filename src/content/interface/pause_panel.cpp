/*
 * Builds the pause menu's pages on one veil and hands their objects to a GameplayMenu, which
 * opens, closes and switches them. The first page holds the name field and the save button beside
 * the ways onward; two questions ask before a town is left or replaced. The manual and the
 * settings return to the first page through ActivateMenu. A failed save comes back as an event
 * with an error code, which WhyNotSaved turns into words for the player.
 */
#include "content/interface/pause_panel.h"

#include "content/interface/dialogs.h"
#include "content/interface/keyboard_panel.h"
#include "content/interface/manual_panel.h"
#include "content/interface/settings_panel.h"
#include "content/town/global_states.h"
#include "engine/text/utf8.h"
#include "interface/menus/gameplay_menu.h"
#include "interface/settings/game_manager.h"
#include "interface/utilities/object_events.h"

namespace hamletry {
namespace {

using namespace Ui;

/// Of the name that was tried, as the field holds it.
Text WhyNotSaved(std::error_code failure, const std::string& name) {
    using enum std::errc;
    // Blanks are trimmed before a save, so that a name of nothing else is no name at all.
    if (failure == invalid_argument && Utf8::Trimmed(name).empty()) return Tr("Not saved: your town needs a name.");
    // Only names with something visible in them get this far: a field with three blanks has
    // already been answered above, while "a/b" gets this advice if the save reports
    // invalid_argument.
    if (failure == invalid_argument)
        return Tr("Not saved: a town cannot have this name. Try one without slashes or colons.");
    if (failure == filename_too_long) return Tr("Not saved: this name is too long.");
    if (failure == no_space_on_device) return Tr("Not saved: the disk is full.");
    // Comparing an error_code with std::errc goes through the error conditions, so a system's own
    // codes match as well where the library maps them.
    if (failure == permission_denied || failure == read_only_file_system)
        return Tr("Not saved: the game is not allowed to write to its folder.");
    // Everything else shows the library's own message, which does not pass through Tr and so may
    // be in another language than the sentence around it.
    return Tr("Not saved: the file could not be written ({}).", failure.message());
}

void AddSaving(Object& dialog, GameplayMenu& menu) {
    Object& row = Group(dialog, "Name", {.size = {Fill, Fit}, .flow = Flow::Row, .gap = 12});
    InputField& field = TextBox(row, Tr("Name your town to save it"));
    field.characterLimit = 32;
    menu.saveFileName_InputField = field;
    ToggleObjects& keyboard = AddKeyboard(field);
    OnClick(IconButton(row, Icon::Keyboard, Tr("On-screen keyboard")), [&keyboard] {
        PlayClickSound();
        keyboard.Toggle();
    });
    // The keyboard is closed along with the dialog, since the button that toggles it disappears
    // with the dialog. This relies on the dialog having its ObjectEvents already.
    dialog.Get<ObjectEvents>()->OnHiddenEvent.Connect(keyboard, &ToggleObjects::HideObjects);

    // The group keeps a fixed height, and a socket with the same icon and word lies where the
    // button goes. When the button is not shown, the place is still marked and the rows below do
    // not move up.
    Object& saving = Group(dialog, "Saving", {.size = {Fill, ButtonHeight}});
    const UIBox socketBox{.size = {Fill, ButtonHeight}, .anchor = Anchor::Top, .flow = Flow::Row, .gap = 14};
    Object& socket = Patch(saving, socketBox, Theme::Sand.WithAlpha(0.5f), Theme::ButtonRadius).Owner();
    Glyph(socket, Icon::Save, 32, Theme::Groove);
    Words(socket, Tr("Save"), Theme::ButtonSize, Theme::Groove);
    // Added after the socket and anchored to the same edge, so that it covers it.
    menu.saveDataButton = TextButton(saving, Tr("Save"), Icon::Save, Emphasis::Primary);
    RectOf(*menu.saveDataButton).anchor = Anchor::Top;

    // The answer hangs under the dialog, so that the buttons keep together and nothing moves under the pointer.
    Object& messages = Group(dialog, "Messages",
                             {.size = {Fill, Fit},
                              .anchor = Anchor::Bottom,
                              .pivot = Anchor::Top,
                              .anchoredPosition = {0, -14},
                              .flow = Flow::Column,
                              .floats = true});
    const UIBox note{.size = {Fill, Fit}, .flow = Flow::Row, .padding = {24, 14}, .gap = 8};
    Object& saved = Card(messages, "Saved", note);
    Glyph(saved, Icon::Check, 30, Theme::Accent);
    Words(saved, Tr("Your town is saved"), Theme::BodySize, Theme::Accent);
    menu.savedMessageObj = saved;
    Object& failure = Card(messages, "Not saved", note);
    Label& failed = Paragraph(failure, {}, Theme::NoteSize, Theme::Warning);
    menu.saveFailedMessageObj = failure;
    // The field is read when the failure arrives, not when the handler is connected. The parameter
    // is the error code and hides the message card of the same name.
    menu.OnSaveFailedEvent.Connect(
        failed, [&failed, &field](std::error_code failure) { failed.text = WhyNotSaved(failure, field.Value()); });
}

void AddFirstPage(Object& veil, GameplayMenu& menu) {
    menu.menuObjParent = Group(veil, "First page", {});
    Object& dialog = Dialog(*menu.menuObjParent, Tr("Your town"), 600);
    menu.menuObj = dialog;
    AddSaving(dialog, menu);
    menu.resumeButton = TextButton(dialog, Tr("Keep building"), Icon::Play);
    // The button also answers to "Cancel", so going back from the first page means returning to
    // the town.
    menu.resumeButton->shortcuts = {"Cancel"};
    menu.settingsButton = TextButton(dialog, Tr("Settings"), Icon::Settings);
    menu.manualButton = TextButton(dialog, Tr("Manual"), Icon::Book);
    menu.homeButton = TextButton(dialog, Tr("Main menu"), Icon::Home);
}

void AddQuestions(Object& veil, GameplayMenu& menu) {
    const Question leave =
        Ask(veil, Tr("Leave this town?"), Tr("Whatever you built since you last saved will be lost."), Tr("Leave"));
    menu.homeConfirmationMenuObj = leave.dialog;
    menu.homeConfirmationYesButton = leave.yes;
    menu.homeConfirmationNoButton = leave.no;

    const Question replace = Ask(veil, Tr("Replace the saved town?"), {}, Tr("Replace"));
    // The name is not known while the menu is built, so the question starts without this sentence
    // and gets it each time it is shown. `words` refers to the label itself and not to `replace`,
    // which is gone when this function returns.
    replace.dialog.Get<ObjectEvents>()->OnShownEvent.Connect(menu, [&menu, &words = replace.consequence] {
        words.text = Tr("A town called \"{}\" is saved already. This one will take its place.",
                        menu.saveFileName_InputField->Value());
    });
    menu.saveConfirmationObj = replace.dialog;
    menu.saveConfirmationYesButton = replace.yes;
    menu.saveConfirmationNoButton = replace.no;
}

}  // namespace

void AddPauseMenu(Object& display, const LoadingPanel& loading) {
    // The logic has an object of its own, outside the canvas that it opens. Hiding the canvas
    // therefore does not switch the logic off.
    auto& menu = Object::Create("Pause menu logic").Add<GameplayMenu>();
    menu.menuActivation_State = &GlobalStates::MenuOpen;
    menu.gameplayUICanvasObj = display;
    menu.loadingScreenObj = loading.screen;
    menu.UI_Obj = AddCanvas("Pause menu", Theme::MenuLayer);
    menu.UI_Obj->SetActive(false);

    Object& veil = Veil(*menu.UI_Obj);
    AddFirstPage(veil, menu);
    AddQuestions(veil, menu);
    // Both pages use the same way back. The manual hides itself before it calls this, while the
    // settings panel only hands out its back button, so that one is connected below.
    const auto goBack = [&menu] { menu.ActivateMenu(); };
    menu.manualMenuObj = AddManualPanel(veil, goBack);
    const SettingsMenu& settings = AddSettingsPanel(veil);
    menu.settingMenuObj = settings.settingMenuObj;
    OnClick(*settings.backButton, goBack);
}

}  // namespace hamletry
