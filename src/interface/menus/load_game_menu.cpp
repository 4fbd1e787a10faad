#include "interface/menus/load_game_menu.h"

#include "interface/menus/load_game_button.h"
#include "interface/settings/game_manager.h"
#include "persistence/save_load_system.h"

namespace hamletry {

void LoadGameMenu::OnCreate() {
    loadMenuObj->SetActive(false);
    LoadFilesData();
    for (const std::string& name : saveFilesData.filesNamesList)
        loadGameButtonTemplate.Instantiate(loadGameButtonsParent.Get()).Get<LoadGameButton>()->Init(name, *this);
    deleteSavedFilePopup->SetActive(false);
}

void LoadGameMenu::OnEnable() {
    Listen(backButton->OnClickEvent, &LoadGameMenu::BackButton_OnClicked);
    Listen(deleteSavedFile_YesButton->OnClickEvent, &LoadGameMenu::DeleteSavedFile_YesButton_OnClicked);
    Listen(deleteSavedFile_NoButton->OnClickEvent, &LoadGameMenu::DeleteSavedFile_NoButton_OnClicked);
}

void LoadGameMenu::LoadFilesData() { saveFilesData = SaveLoadSystem::LoadFilesData(); }

void LoadGameMenu::TryDeletingSavedFile(std::string filename, LoadGameButton& fileButton) {
    fileToDelete = std::move(filename);
    fileButtonToDelete = fileButton;
    deleteSavedFilePopup->SetActive(true);
    loadMenuObj->SetActive(false);
}

void LoadGameMenu::BackButton_OnClicked() {
    PlayClickSound();
    loadMenuObj->SetActive(false);
}

void LoadGameMenu::DeleteSavedFile_YesButton_OnClicked() {
    PlayClickSound();
    deleteSavedFilePopup->SetActive(false);
    if (!fileToDelete.empty() && fileButtonToDelete) {
        SaveLoadSystem::DeleteSavedFile(fileToDelete);
        // A town that could not be deleted keeps its entry.
        if (!SaveFiles::Exists(fileToDelete)) fileButtonToDelete->Owner().Destroy();
    }
    loadMenuObj->SetActive(true);
}

void LoadGameMenu::DeleteSavedFile_NoButton_OnClicked() {
    PlayClickSound();
    fileToDelete.clear();
    fileButtonToDelete = nullptr;
    deleteSavedFilePopup->SetActive(false);
    loadMenuObj->SetActive(true);
}

}  // namespace hamletry
