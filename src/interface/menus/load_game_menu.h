#pragma once

#include <string>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "persistence/save_files.h"

namespace hamletry {

class LoadGameButton;

/// The list of saved towns, and the question that comes before one is deleted.
class LoadGameMenu : public Component {
public:
    SaveFilesData saveFilesData;
    Template loadGameButtonTemplate;
    Ref<Object> loadGameButtonsParent, loadMenuObj, deleteSavedFilePopup;
    Ref<Object> noTownsMessageObj, deleteFailedMessageObj;  ///< Each follows a deletion that it is true of.
    Ref<Button> backButton, deleteSavedFile_YesButton, deleteSavedFile_NoButton;

    void LoadFilesData();
    void TryDeletingSavedFile(std::string filename, LoadGameButton& fileButton);
    /// The town that the question is about.
    const std::string& FileToDelete() const { return fileToDelete; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void DeleteChosenTown();
    void BackButton_OnClicked();
    void DeleteSavedFile_YesButton_OnClicked();
    void DeleteSavedFile_NoButton_OnClicked();

    std::string fileToDelete;
    Ref<LoadGameButton> fileButtonToDelete;
};

}  // namespace hamletry
