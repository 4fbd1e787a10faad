#pragma once

#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace hamletry {

class LoadGameMenu;

/// The main menu's buttons.
class MainMenuUI : public Component {
public:
    static inline Ref<MainMenuUI> Instance;

    Ref<Button> newGameButton, loadGameButton, settingsButton, manualButton, creditsButton, exitButton;
    Ref<Object> mainMenuObj, settingsMenuObj, loadGameMenuObj, loadingScreenObj, manualObj;
    Ref<Object> creditsMenuObj;  ///< Optional, since the credits have a scene of their own.
    Ref<LoadGameMenu> loadGameMenu;

    /// Opens the town that the preferences name, or else a new one.
    void PlayGame();
    /// Shows the buttons; the one for loading only when there is a town to load.
    void EnableMainMenu();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void NewGameButton_OnClicked();
    void LoadGameButton_OnClicked() { Open(*loadGameMenuObj); }
    void SettingsButton_OnClicked() { Open(*settingsMenuObj); }
    void ManualButton_OnClicked() { Open(*manualObj); }
    void CreditsButton_OnClicked();
    void ExitButton_OnClicked();
    void Open(Object& panel);
    /// `EnableMainMenu` with the list of towns as it was last read.
    void ShowButtons();
};

}  // namespace hamletry
