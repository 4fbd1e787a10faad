#pragma once

#include <string>
#include <system_error>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "state/global_state.h"

namespace hamletry {

/// The pause menu, where the town is saved. It does not open while a town is loading.
class GameplayMenu : public Component {
public:
    static inline Ref<GameplayMenu> Instance;

    /// Says why, just before `saveFailedMessageObj` is shown.
    Event<std::error_code> OnSaveFailedEvent;

    GlobalState* menuActivation_State = nullptr;
    Ref<Object> UI_Obj, menuObjParent, menuObj, gameplayUICanvasObj;
    Ref<Object> settingMenuObj, manualMenuObj, loadingScreenObj;
    Ref<Object> homeConfirmationMenuObj, saveConfirmationObj, savedMessageObj, saveFailedMessageObj;
    Ref<Button> resumeButton, settingsButton, manualButton;
    Ref<Button> homeButton, homeConfirmationYesButton, homeConfirmationNoButton;
    Ref<Button> saveDataButton, saveConfirmationYesButton, saveConfirmationNoButton;
    Ref<InputField> saveFileName_InputField;

    /// Opens the menu at its first page, or closes it.
    void SetActive(bool active);
    void ActivateMenu() { SetActive(true); }
    void OnSaveFileNameChanged(const std::string& value);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { SetActive(false); }
    void OnUpdate() override;

    void ResumeButton_OnClicked();
    void SettingsButton_OnClicked();
    void ManualButton_OnClicked();
    void HomeButton_OnClicked();
    void HomeConfirmationYesButton_OnClicked();
    void HomeConfirmationNoButton_OnClicked();
    void SaveDataButton_OnClicked();
    void SaveConfirmationYesButton_OnClicked();
    void SaveConfirmationNoButton_OnClicked() { ShowFirstPage(); }
    void ProcessSave();

    void ShowFirstPage();
    void ShowPage(Object& page);
    void HideMessages();
    bool IsPartOfMenu(const Object& widget) const;
};

}  // namespace hamletry
