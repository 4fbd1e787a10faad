#include "interface/menus/load_game_menu.h"

#include "interface/menus/load_game_button.h"
#include "interface/settings/game_manager.h"
#include "persistence/save_load_system.h"

namespace hamletry {

void LoadGameMenu::OnCreate() {
    loadMenuObj->SetActive(false);
    LoadFilesData();
    for (const std::string& name : saveFilesData.filesNamesList)
        loadGameButtonTemplate.Instantiate(loadGameButtonsParent.Get())
            .GetInChildren<LoadGameButton>()
            ->Init(name, *this);
    for (const auto& hidden : {deleteSavedFilePopup, noTownsMessageObj, deleteFailedMessageObj})
        hidden->SetActive(false);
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
    deleteFailedMessageObj->SetActive(false);
    deleteSavedFilePopup->SetActive(true);
    loadMenuObj->SetActive(false);
}

void LoadGameMenu::DeleteChosenTown() {
    SaveLoadSystem::DeleteSavedFile(fileToDelete);
    if (SaveFiles::Exists(fileToDelete)) {
        deleteFailedMessageObj->SetActive(true);
        return;
    }
    LoadFilesData();
    noTownsMessageObj->SetActive(saveFilesData.filesNamesList.empty());
    fileButtonToDelete->Owner().Destroy();
}

void LoadGameMenu::BackButton_OnClicked() {
    PlayClickSound();
    deleteFailedMessageObj->SetActive(false);
    loadMenuObj->SetActive(false);
}

void LoadGameMenu::DeleteSavedFile_YesButton_OnClicked() {
    PlayClickSound();
    deleteSavedFilePopup->SetActive(false);
    if (!fileToDelete.empty() && fileButtonToDelete) DeleteChosenTown();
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
