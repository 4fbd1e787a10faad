/*
 * Runs the main menu: its buttons either open a panel in place of the menu or show the loading
 * screen and change the scene. The button for loading depends on the file list that the load menu
 * holds, which is read again whenever the menu is enabled anew. Starting a new game and opening a
 * saved one share the same path, and differ only in what the preferences hold by then.
 */
#include "interface/menus/main_menu_ui.h"

#include "engine/engine.h"
#include "interface/menus/load_game_menu.h"
#include "interface/settings/game_manager.h"
#include "interface/settings/language_selector_menu.h"
#include "state/prefs_manager.h"

namespace hamletry {

void MainMenuUI::OnCreate() {
    // The first menu keeps the slot; a later one doesn't replace it while it is set.
    if (!Instance) Instance = this;
    // Overwrites the stored choice of town each time the menu is created, since the handler for a
    // new game doesn't touch it.
    PrefsManager::SetString(PrefsManager::LoadFile_PrefName, "");
}

void MainMenuUI::OnEnable() {
    Listen(newGameButton->OnClickEvent, &MainMenuUI::NewGameButton_OnClicked);
    Listen(loadGameButton->OnClickEvent, &MainMenuUI::LoadGameButton_OnClicked);
    Listen(settingsButton->OnClickEvent, &MainMenuUI::SettingsButton_OnClicked);
    Listen(manualButton->OnClickEvent, &MainMenuUI::ManualButton_OnClicked);
    Listen(creditsButton->OnClickEvent, &MainMenuUI::CreditsButton_OnClicked);
    Listen(exitButton->OnClickEvent, &MainMenuUI::ExitButton_OnClicked);
}

void MainMenuUI::OnStart() {
    ShowButtons();  // The load menu read the list when it was created, a moment ago.
    for (const auto& panel : {settingsMenuObj, loadGameMenuObj, loadingScreenObj, creditsMenuObj})
        if (panel) panel->SetActive(false);
    // A static call, so the language is restored here without needing the language menu's object.
    LanguageSelectorMenu::RestoreLanguage();
}

void MainMenuUI::PlayGame() {
    loadingScreenObj->SetActive(true);
    GameManager::LoadScene(GameManager::GameScene);
}

void MainMenuUI::EnableMainMenu() {
    // Must come before the buttons are shown, because towns may have been deleted since the last
    // reading.
    loadGameMenu->LoadFilesData();
    ShowButtons();
}

void MainMenuUI::ShowButtons() {
    mainMenuObj->SetActive(true);
    loadGameButton->Owner().SetActive(!loadGameMenu->saveFilesData.filesNamesList.empty());
}

void MainMenuUI::NewGameButton_OnClicked() {
    PlayClickSound();
    PlayGame();
}

void MainMenuUI::CreditsButton_OnClicked() {
    PlayClickSound();
    loadingScreenObj->SetActive(true);
    GameManager::LoadScene(GameManager::CreditsScene);
}

void MainMenuUI::ExitButton_OnClicked() {
    PlayClickSound();
    // Only raises a flag; the handler then returns as usual.
    Engine::quitRequested = true;
}

void MainMenuUI::Open(Object& panel) {
    PlayClickSound();
    mainMenuObj->SetActive(false);
    panel.SetActive(true);
}

}  // namespace hamletry
