/*
 * Shows the saved towns in a windowed list and deletes one after a question. The places are copied
 * from the file names once, on creation, and rows are filled from them afterwards; the file data
 * is read again after a deletion and tells whether a town is left. A click on an entry's delete
 * button stores the file name and the entry, and the Yes handler acts on that pair. Places emptied
 * by deletions are closed up when the player goes back.
 */
#include "interface/menus/load_game_menu.h"

#include "interface/menus/load_game_button.h"
#include "interface/settings/game_manager.h"
#include "persistence/save_load_system.h"

namespace hamletry {

void LoadGameMenu::OnCreate() {
    loadMenuObj->SetActive(false);
    LoadFilesData();
    townPlaces.assign(saveFilesData.filesNamesList.begin(), saveFilesData.filesNamesList.end());
    townRows = loadGameButtonsParent->Add<RowWindow>();
    townRows->row = loadGameButtonTemplate;
    townRows->fill = [this](Object& place, std::size_t index) { FillPlace(place, index); };
    townRows->Reset(townPlaces.size());
    for (const auto& hidden : {deleteSavedFilePopup, noTownsMessageObj, deleteFailedMessageObj})
        hidden->SetActive(false);
}

void LoadGameMenu::OnEnable() {
    Listen(backButton->OnClickEvent, &LoadGameMenu::BackButton_OnClicked);
    Listen(deleteSavedFile_YesButton->OnClickEvent, &LoadGameMenu::DeleteSavedFile_YesButton_OnClicked);
    Listen(deleteSavedFile_NoButton->OnClickEvent, &LoadGameMenu::DeleteSavedFile_NoButton_OnClicked);
}

// A row can be filled after its town was deleted. Then only the entry inside it is destroyed, and
// the place stays as a gap.
void LoadGameMenu::FillPlace(Object& place, std::size_t index) {
    auto& entry = *place.GetInChildren<LoadGameButton>();
    if (townPlaces[index])
        entry.Init(*townPlaces[index], *this, index);
    else
        entry.Owner().Destroy();
}

// The rows are reset only if the number of places changed. With places A, none, C the size goes
// from 3 to 2, and C moves to index 1.
void LoadGameMenu::CloseUp(bool all) {
    const std::size_t places = townPlaces.size();
    if (all) townPlaces.clear();
    std::erase(townPlaces, std::nullopt);
    if (townPlaces.size() != places) townRows->Reset(townPlaces.size());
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
    // Success is judged by whether the file is still there. If it is, the place and its entry stay
    // as they were.
    if (SaveFiles::Exists(fileToDelete)) {
        deleteFailedMessageObj->SetActive(true);
        return;
    }
    LoadFilesData();
    // The place is emptied and not erased, so the indexes that the other entries hold still fit.
    // It is looked up through the entry, so this comes before the entry is destroyed.
    townPlaces[fileButtonToDelete->Place()].reset();
    fileButtonToDelete->Owner().Destroy();
    const bool none = saveFilesData.filesNamesList.empty();
    if (none) CloseUp(true);
    noTownsMessageObj->SetActive(none);
}

void LoadGameMenu::BackButton_OnClicked() {
    PlayClickSound();
    deleteFailedMessageObj->SetActive(false);
    loadMenuObj->SetActive(false);
    CloseUp(false);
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
