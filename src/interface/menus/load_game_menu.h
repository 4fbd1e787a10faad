#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/row_window.h"
#include "persistence/save_files.h"

namespace hamletry {

class LoadGameButton;

/// The list of saved towns, and the question that comes before one is deleted. Each town has a place of its own in the
/// list, which it keeps until the list is left, so that nothing moves under the pointer when a town is deleted; only
/// the places near the view are built.
class LoadGameMenu : public Component {
public:
    SaveFilesData saveFilesData;
    Template loadGameButtonTemplate;  ///< A town's place, with its `LoadGameButton` inside.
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
    void FillPlace(Object& place, std::size_t index);
    /// Leaves out the places of deleted towns, or of all.
    void CloseUp(bool all);

    std::vector<std::optional<std::string>> townPlaces;  ///< None where a town was deleted.
    Ref<RowWindow> townRows;
    std::string fileToDelete;
    Ref<LoadGameButton> fileButtonToDelete;
};

}  // namespace hamletry
