/*
 * Fills one entry of the list of saved towns and passes on its two clicks: one opens the town and
 * starts the game, the other asks the menu to delete the file, which it does only after a
 * question.
 */
#include "interface/menus/load_game_button.h"

#include "interface/menus/load_game_menu.h"
#include "interface/menus/main_menu_ui.h"
#include "interface/settings/game_manager.h"
#include "persistence/save_load_system.h"

namespace hamletry {

void LoadGameButton::Init(std::string name, LoadGameMenu& menu, std::size_t placeInList) {
    fileName = std::move(name);
    place = placeInList;
    loadGameMenu = menu;
    // Reads the field, because the parameter has been moved from by now.
    buttonText->text = fileName;
}

void LoadGameButton::OnEnable() {
    Listen(buttonComponent->OnClickEvent, &LoadGameButton::Button_OnClicked);
    Listen(deleteButton->OnClickEvent, &LoadGameButton::DeleteButton_OnClicked);
}

void LoadGameButton::Button_OnClicked() {
    PlayClickSound();
    // When the town can't be prepared, the player stays in the menu.
    if (SaveLoadSystem::PrepareToOpen(fileName)) MainMenuUI::Instance->PlayGame();
}

void LoadGameButton::DeleteButton_OnClicked() {
    PlayClickSound();
    loadGameMenu->TryDeletingSavedFile(fileName, *this);
}

}  // namespace hamletry
