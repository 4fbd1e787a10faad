/*
 * Holds the references to the display's widgets and declares the handlers that OnEnable connects
 * to them. Other code reaches the display through Instance, chiefly to run the loading screen:
 * show it, report progress, and let the last report hide it.
 */
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "world/editor/level_editor_component.h"

namespace hamletry {

/// The buttons and indicators of the heads-up display, beside the palette.
class GameplayUI : public Component {
public:
    static inline Ref<GameplayUI> Instance;

    Ref<Object> loadingScreenObj;
    Ref<UIImage> loadingBarFillImage;
    // Shown when a prop's placement begins on a touch device; hidden once the prop is placed or
    // another operation is chosen.
    Ref<Object> smallPropInteractionUI;
    Ref<Button> rotatePropButton, placePropButton;
    Ref<Button> menuButton;
    // Switched off at the start on a PC.
    Ref<Object> placeModeButtonObj, removeModeButtonObj;
    Ref<Button> dayNightButton;
    Ref<Object> dayIconOj, nightIconOj;
    Ref<Button> splitCameraButton;
    Ref<Object> oneCameraIconObj, twoCameraIconObj;
    Ref<Button> tableColorMenuButton;
    Ref<Object> tableMenuObj;
    // The button flips this and the panel follows. OnStart applies it too, so a value of true
    // begins with the panel open.
    bool tableMenuActivated = false;
    /// The bar fills while a held button waits to start painting, and stays full while it paints.
    Ref<Object> speedModeBarBG;
    Ref<UIImage> speedModeBarFill;

    void ShowLoadingScreen();
    void HideLoadingScreen() { loadingScreenObj->SetActive(false); }
    // Takes a fraction; reaching 1 starts the slow final stretch, after which the screen hides
    // itself.
    void UpdateLoadingBar(float currentProgress);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void MenuButton_OnClicked();
    void DayNightButton_OnClicked();
    void SplitCameraButton_OnClick();
    void TableColorMenuButton_OnClicked();
    void RotatePropButton_OnClicked();
    void PlacePropButton_OnClicked();
    void ShowSmallPropUI() { smallPropInteractionUI->SetActive(true); }
    void HideSmallPropUI() { smallPropInteractionUI->SetActive(false); }
    void LevelEditorComponent_OnVoxelOperationChanged(VoxelOperation newOperation);
    void OnSpeedModeCancelled();

    void UpdateDayNightUI();
    void UpdateSplitCameraUI();
    void UpdateTableMenuUI() { tableMenuObj->SetActive(tableMenuActivated); }
    void TweenLoadingBar(float fill, float seconds, std::function<void()> then);
};

}  // namespace hamletry
