/*
 * Connects the display's buttons and the events of other systems to small handlers. A handler for
 * a button plays the click sound, passes the request to the system in charge and, where an icon or
 * panel depends on the result, refreshes it from that system's state. OnUpdate polls the stroke
 * progress for the speed bar instead of waiting for an event. The loading bar runs on tweens and
 * is driven from outside through the public methods.
 */
#include "interface/hud/gameplay_ui.h"

#include "engine/time/tween.h"
#include "interface/camera/camera_split_tool.h"
#include "interface/day_night/day_night_cycle_manager.h"
#include "interface/menus/gameplay_menu.h"
#include "interface/settings/game_manager.h"
#include "placement/props/small_prop_placement_system.h"
#include "world/input/device_manager.h"
#include "world/input/kestrone_inputs.h"

namespace hamletry {

void GameplayUI::OnCreate() {
    // The first instance created keeps the place; a later one doesn't replace it while it is set.
    if (!Instance) Instance = this;
}

void GameplayUI::OnEnable() {
    Listen(LevelEditorComponent::OnVoxelOperationChangedEvent,
           &GameplayUI::LevelEditorComponent_OnVoxelOperationChanged);
    Listen(SmallPropPlacementSystem::OnPropPlacementInitiateOnTouchDevice_Event, &GameplayUI::ShowSmallPropUI);
    Listen(SmallPropPlacementSystem::OnPropPlaced_Event, &GameplayUI::HideSmallPropUI);
    Listen(KestroneInputs::OnSpeedModeCancelled_Event, &GameplayUI::OnSpeedModeCancelled);
    Listen(menuButton->OnClickEvent, &GameplayUI::MenuButton_OnClicked);
    Listen(dayNightButton->OnClickEvent, &GameplayUI::DayNightButton_OnClicked);
    Listen(splitCameraButton->OnClickEvent, &GameplayUI::SplitCameraButton_OnClick);
    Listen(tableColorMenuButton->OnClickEvent, &GameplayUI::TableColorMenuButton_OnClicked);
    Listen(rotatePropButton->OnClickEvent, &GameplayUI::RotatePropButton_OnClicked);
    Listen(placePropButton->OnClickEvent, &GameplayUI::PlacePropButton_OnClicked);
}

void GameplayUI::OnStart() {
    HideSmallPropUI();
    // On a PC the touch buttons for the mode and for placing a prop are hidden; the one for
    // rotating stays.
    if (DeviceManager::Instance->IsPC()) {
        placeModeButtonObj->SetActive(false);
        removeModeButtonObj->SetActive(false);
        placePropButton->Owner().SetActive(false);
    }
    UpdateDayNightUI();
    UpdateSplitCameraUI();
    UpdateTableMenuUI();
}

void GameplayUI::OnUpdate() {
    // An ordinary click is over before the bar appears.
    constexpr float ShownFrom = 0.5f;
    // With the setting off the progress counts as 0, which hides the bar below.
    const float progress = Settings::ShowSpeedPaintBar ? KestroneInputs::Instance->StrokeProgress() : 0;
    if (progress < ShownFrom) return OnSpeedModeCancelled();
    speedModeBarBG->SetActive(true);
    speedModeBarFill->fillAmount = progress;
}

void GameplayUI::MenuButton_OnClicked() {
    PlayClickSound();
    GameplayMenu::Instance->SetActive(true);
}

void GameplayUI::DayNightButton_OnClicked() {
    PlayClickSound();
    DayNightCycleManager::Instance->ToggleDayNight();
    // Must follow the toggle, since the icons are chosen from CurrentCycle. This class doesn't
    // listen for the cycle's event, so a change made elsewhere doesn't reach the icons by itself.
    UpdateDayNightUI();
}

void GameplayUI::SplitCameraButton_OnClick() {
    PlayClickSound();
    CameraSplitTool::Instance->ToggleSplitCamera();
    UpdateSplitCameraUI();
}

void GameplayUI::TableColorMenuButton_OnClicked() {
    PlayClickSound();
    tableMenuActivated = !tableMenuActivated;
    UpdateTableMenuUI();
}

void GameplayUI::RotatePropButton_OnClicked() {
    PlayClickSound();
    SmallPropPlacementSystem::Instance->RotateSmallProp();
}

void GameplayUI::PlacePropButton_OnClicked() {
    PlayClickSound();
    SmallPropPlacementSystem::Instance->PlaceSmallProp();
}

void GameplayUI::LevelEditorComponent_OnVoxelOperationChanged(VoxelOperation newOperation) {
    // Switching to small props leaves the panel as it is; the start of a placement on a touch
    // device shows it.
    if (newOperation != VoxelOperation::SmallProps) HideSmallPropUI();
}

// Also runs from OnUpdate in each frame with too little progress, so it must bear being repeated.
void GameplayUI::OnSpeedModeCancelled() {
    speedModeBarBG->SetActive(false);
    if (Settings::ShowSpeedPaintBar) speedModeBarFill->fillAmount = 0;
}

void GameplayUI::UpdateDayNightUI() {
    dayIconOj->SetActive(DayNightCycleManager::CurrentCycle == DayNightCycleManager::Cycle::Day);
    nightIconOj->SetActive(DayNightCycleManager::CurrentCycle == DayNightCycleManager::Cycle::Night);
}

void GameplayUI::UpdateSplitCameraUI() {
    oneCameraIconObj->SetActive(!CameraSplitTool::IsCameraSplit);
    twoCameraIconObj->SetActive(CameraSplitTool::IsCameraSplit);
}

void GameplayUI::ShowLoadingScreen() {
    loadingScreenObj->SetActive(true);
    loadingBarFillImage->fillAmount = 0;
}

void GameplayUI::UpdateLoadingBar(float currentProgress) {
    constexpr float LastStretch = 5;
    // The bar stays 0.05 behind the reported progress: 0.5 fills it to 0.45. A report of 1 fills
    // it to 0.95, then creeps over five seconds to full, and the screen is hidden when that time
    // is up.
    TweenLoadingBar(currentProgress - 0.05f, 0.3f, [this, currentProgress] {
        if (currentProgress < 1) return;
        TweenLoadingBar(currentProgress, LastStretch, nullptr);
        Invoke(LastStretch, [this] { HideLoadingScreen(); });
    });
}

void GameplayUI::TweenLoadingBar(float fill, float seconds, std::function<void()> then) {
    const auto show = [this](float amount) { loadingBarFillImage->fillAmount = amount; };
    // Starts from the fill shown now, so a new report carries on without a jump back.
    Tween::Value(Owner(), loadingBarFillImage->fillAmount, fill, show,
                 {.duration = seconds, .onComplete = std::move(then)});
}

}  // namespace hamletry
