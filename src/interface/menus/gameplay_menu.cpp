/*
 * SetActive is the single way in and out: it switches the global menu state, swaps the menu with
 * the gameplay canvas and resets the page and the file name. Inside the menu, ShowPage keeps at
 * most one page visible, while the two save messages are switched separately. Saving goes from the
 * button through an optional overwrite question to ProcessSave, which shows the outcome.
 */
#include "interface/menus/gameplay_menu.h"

#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/ui/event_system.h"
#include "interface/settings/game_manager.h"
#include "persistence/save_load_system.h"

namespace hamletry {

void GameplayMenu::OnCreate() {
    if (!Instance) Instance = this;
    ShowFirstPage();
    HideMessages();
    loadingScreenObj->SetActive(false);
}

void GameplayMenu::OnEnable() {
    Listen(resumeButton->OnClickEvent, &GameplayMenu::ResumeButton_OnClicked);
    Listen(settingsButton->OnClickEvent, &GameplayMenu::SettingsButton_OnClicked);
    Listen(manualButton->OnClickEvent, &GameplayMenu::ManualButton_OnClicked);
    Listen(homeButton->OnClickEvent, &GameplayMenu::HomeButton_OnClicked);
    Listen(homeConfirmationYesButton->OnClickEvent, &GameplayMenu::HomeConfirmationYesButton_OnClicked);
    Listen(homeConfirmationNoButton->OnClickEvent, &GameplayMenu::HomeConfirmationNoButton_OnClicked);
    Listen(saveDataButton->OnClickEvent, &GameplayMenu::SaveDataButton_OnClicked);
    Listen(saveConfirmationYesButton->OnClickEvent, &GameplayMenu::SaveConfirmationYesButton_OnClicked);
    Listen(saveConfirmationNoButton->OnClickEvent, &GameplayMenu::SaveConfirmationNoButton_OnClicked);
    Listen(saveFileName_InputField->OnValueChangedEvent, &GameplayMenu::OnSaveFileNameChanged);
    // Submitting the field stands for a click on the save button, so it counts only while that
    // button can be used.
    Listen(saveFileName_InputField->OnSubmitEvent, [this] {
        if (saveDataButton->IsLive()) SaveDataButton_OnClicked();
    });
}

void GameplayMenu::OnUpdate() {
    if (!Input::ButtonDown("Menu")) return;
    // Escape that closed a notice over the town has done its work; one press is one step.
    const Button* answer = EventSystem::ShortcutAnswer();
    if (answer && !IsPartOfMenu(answer->Owner())) return;
    SetActive(!menuActivation_State->isActiveNow);
}

// Climbs from the widget through its parents; the menu's root counts as part of the menu too.
bool GameplayMenu::IsPartOfMenu(const Object& widget) const {
    for (const Object* object = &widget; object; object = object->Parent())
        if (object == UI_Obj.Get()) return true;
    return false;
}

void GameplayMenu::SetActive(bool active) {
    // Only opening is refused during loading. Closing still goes through, which OnStart relies on
    // to put the state, the canvas and the menu in step.
    if (active && SaveLoadSystem::Instance->isLoading) return;
    active ? menuActivation_State->EnterState() : menuActivation_State->ExitState();
    gameplayUICanvasObj->SetActive(!active);
    UI_Obj->SetActive(active);
    // Done on closing as well, so a settings page or an open question isn't there at the next
    // opening.
    ShowFirstPage();
    saveFileName_InputField->SetValue(SaveLoadSystem::Instance->saveFileName);
    // Called directly, so the save button and the messages are right even if setting the value
    // raises no event.
    OnSaveFileNameChanged(saveFileName_InputField->Value());
}

void GameplayMenu::OnSaveFileNameChanged(const std::string& value) {
    // An empty name takes the save button away, and with it the submit shortcut.
    saveDataButton->Owner().SetActive(!value.empty());
    HideMessages();
}

void GameplayMenu::ResumeButton_OnClicked() {
    PlayClickSound();
    SetActive(false);
}

void GameplayMenu::SettingsButton_OnClicked() {
    PlayClickSound();
    ShowPage(*settingMenuObj);
    HideMessages();
}

void GameplayMenu::ManualButton_OnClicked() {
    PlayClickSound();
    ShowPage(*manualMenuObj);
}

void GameplayMenu::HomeButton_OnClicked() {
    PlayClickSound();
    ShowPage(*homeConfirmationMenuObj);
}

void GameplayMenu::HomeConfirmationYesButton_OnClicked() {
    PlayClickSound();
    ShowFirstPage();
    // Shown before the scene is requested, to cover the menu's pages while the main menu loads.
    loadingScreenObj->SetActive(true);
    GameManager::LoadScene(GameManager::MainMenuScene);
}

void GameplayMenu::HomeConfirmationNoButton_OnClicked() {
    PlayClickSound();
    ShowFirstPage();
}

void GameplayMenu::SaveDataButton_OnClicked() {
    // The field shows what the list will show.
    saveFileName_InputField->SetValue(Utf8::Trimmed(saveFileName_InputField->Value()));
    // Uses the trimmed name: " Mill " is looked up as "Mill", and if that file exists the player
    // is asked before it is overwritten.
    if (SaveFiles::Exists(saveFileName_InputField->Value()))
        ShowPage(*saveConfirmationObj);
    else
        ProcessSave();
}

void GameplayMenu::SaveConfirmationYesButton_OnClicked() {
    ProcessSave();
    // Closes the question whether or not the save worked; the message set by ProcessSave is not a
    // page, so it stays switched on.
    ShowFirstPage();
}

void GameplayMenu::ProcessSave() {
    PlayClickSound();
    const std::error_code failure = SaveLoadSystem::Instance->Save(saveFileName_InputField->Value());
    if (failure) OnSaveFailedEvent.Raise(failure);
    // An error code of zero means success, so exactly one of the two messages is switched on. Both
    // are set each time, which clears the result of an earlier save.
    savedMessageObj->SetActive(!failure);
    saveFailedMessageObj->SetActive(static_cast<bool>(failure));
}

void GameplayMenu::ShowFirstPage() {
    ShowPage(*menuObjParent);
    // The first page's content is an object of its own, so it is switched on besides its parent.
    menuObj->SetActive(true);
}

void GameplayMenu::ShowPage(Object& page) {
    // Pages are told apart by address. An object outside this list would hide all five and not be
    // shown itself, so a new page has to be added here.
    for (const auto& other :
         {menuObjParent, settingMenuObj, manualMenuObj, homeConfirmationMenuObj, saveConfirmationObj})
        other->SetActive(other.Get() == &page);
}

void GameplayMenu::HideMessages() {
    savedMessageObj->SetActive(false);
    saveFailedMessageObj->SetActive(false);
}

}  // namespace hamletry
