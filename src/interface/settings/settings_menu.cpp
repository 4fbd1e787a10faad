/*
 * Ties each widget of the settings panel to one shared setting and one stored preference. A single
 * table lists widget, key and setter, and it serves for loading, for the first application and for
 * listening. Every change takes the same path: the setter writes the setting, stores it and raises
 * the change event, on which listeners read the new values. Creation calls the setters itself, so
 * the settings are filled without waiting for a widget to report a change.
 */
#include "interface/settings/settings_menu.h"

#include "interface/settings/game_manager.h"
#include "state/prefs_manager.h"

namespace hamletry {
namespace {

using Keys = PrefsManager;

// Holds 1 once the first run is over. With any other value, or none, the stored preferences are
// not loaded and the widgets' designed values overwrite them.
constexpr const char* FirstRunKey = "FirstRun";
constexpr float LeastSensitivity = 0.5f;

/// A value that is missing or of another type leaves the widget as it was designed, as on a first run: read as zero,
/// it would invert both axes, mute the sound and slow every speed to its least. A slider keeps a number to its range.
void Load(Toggle& toggle, const char* key) { toggle.SetValue(PrefsManager::GetBool(key, toggle.Value())); }
void Load(Slider& slider, const char* key) { slider.SetValue(PrefsManager::GetFloat(key, slider.Value())); }

// The assignment inside the call sets the shared value and passes it on to be stored. Both are
// done before the event, because listeners take no value from it and read the settings themselves.
void Change(bool& setting, const char* key, bool value) {
    PrefsManager::SetBool(key, setting = value);
    Settings::OnSettingsChangedEvent.Raise();
}

void Change(float& setting, const char* key, float value) {
    PrefsManager::SetFloat(key, setting = value);
    Settings::OnSettingsChangedEvent.Raise();
}

}  // namespace

// The table of settings. A key here must be the one that its setter stores under, or a value would
// be saved in one place and loaded from another. The visitor is called with toggles and sliders
// alike, whose setters take bool and float, so it has to be generic. A new setting needs a row
// here to be loaded, applied and listened to.
template <class Visit>
void SettingsMenu::ForEachSetting(Visit visit) {
    using Self = SettingsMenu;
    visit(*reflection_Toggle, Keys::Reflection_PrefName, &Self::ToggleReflection);
    visit(*shadow_Toggle, Keys::Shadow_PrefName, &Self::ToggleShadows);
    visit(*depthTexture_Toggle, Keys::DepthTexture_PrefName, &Self::ToggleDepthTexture);
    visit(*postProcessing_Toggle, Keys::PostProcess_PrefName, &Self::TogglePostProcessing);
    visit(*lodDistance_Slider, Keys::LodDistance_PrefName, &Self::SetLodDistance);
    visit(*renderScale_Slider, Keys::RenderScale_PrefName, &Self::SetRenderScale);
    visit(*soundVolume_Slider, Keys::SoundVolume_PrefName, &Self::SetSoundVolume);
    visit(*musicVolume_Slider, Keys::MusicVolume_PrefName, &Self::SetMusicVolume);
    visit(*cursorSensitivity_Slider, Keys::CursorSensitivity_PrefName, &Self::SetCursorSensitivity);
    visit(*leftJoystickSensitivity_Slider, Keys::MouseMoveSensitivity_PrefName, &Self::SetCameraMoveSensitivity);
    visit(*rightJoystickSensitivity_Slider, Keys::MouseRotateSensitivity_PrefName, &Self::SetMouseRotateSensitivity);
    visit(*invertCameraX_Toggle, Keys::CameraInvertX_PrefName, &Self::ToggleCameraInvertX);
    visit(*invertCameraY_Toggle, Keys::CameraInvertY_PrefName, &Self::ToggleCameraInvertY);
    visit(*speedPaintBar_Toggle, Keys::SpeedPaintBar_PrefName, &Self::ToggleSpeedPaintBar);
}

void SettingsMenu::OnCreate() {
    if (PrefsManager::GetInt(FirstRunKey, 0) == 1)
        ForEachSetting([](auto& widget, const char* key, auto) { Load(widget, key); });
    else
        PrefsManager::SetInt(FirstRunKey, 1);
    // Loading changes only the widgets, so this pass carries their values into the settings. It
    // also writes them back, which stores the designed value for a missing preference and the
    // corrected one for a number out of range. The change event is raised once for each setting.
    ForEachSetting([this](auto& widget, const char*, auto setter) { (this->*setter)(widget.Value()); });
}

void SettingsMenu::OnEnable() {
    Listen(backButton->OnClickEvent, &SettingsMenu::BackButton_OnClicked);
    ForEachSetting([this](auto& widget, const char*, auto setter) { Listen(widget.OnValueChangedEvent, setter); });
}

void SettingsMenu::BackButton_OnClicked() {
    PlayClickSound();
    // Nothing is left to save here, since each change was stored as it was made.
    settingMenuObj->SetActive(false);
}

void SettingsMenu::ToggleReflection(bool value) { Change(Settings::Refection, Keys::Reflection_PrefName, value); }

void SettingsMenu::ToggleShadows(bool value) { Change(Settings::Shadows, Keys::Shadow_PrefName, value); }

void SettingsMenu::ToggleDepthTexture(bool value) {
    Change(Settings::DepthTexture, Keys::DepthTexture_PrefName, value);
}

void SettingsMenu::TogglePostProcessing(bool value) {
    Change(Settings::PostProcessing, Keys::PostProcess_PrefName, value);
}

void SettingsMenu::SetLodDistance(float value) { Change(Settings::LodDistance, Keys::LodDistance_PrefName, value); }

void SettingsMenu::SetRenderScale(float value) { Change(Settings::RenderScale, Keys::RenderScale_PrefName, value); }

void SettingsMenu::SetSoundVolume(float value) { Change(Settings::SoundVolume, Keys::SoundVolume_PrefName, value); }

void SettingsMenu::SetMusicVolume(float value) { Change(Settings::MusicVolume, Keys::MusicVolume_PrefName, value); }

// The limit applies to the setting and the preference, not to the slider. If its range allows 0.2,
// it goes on showing 0.2 while 0.5 is used and stored, and it shows 0.5 when next loaded.
void SettingsMenu::SetCursorSensitivity(float value) {
    Change(Settings::CursorSensitivity, Keys::CursorSensitivity_PrefName, std::max(value, LeastSensitivity));
}

void SettingsMenu::SetCameraMoveSensitivity(float value) {
    Change(Settings::CameraMoveSensitivity, Keys::MouseMoveSensitivity_PrefName, std::max(value, LeastSensitivity));
}

void SettingsMenu::SetMouseRotateSensitivity(float value) {
    Change(Settings::CameraRotateSensitivity, Keys::MouseRotateSensitivity_PrefName, std::max(value, LeastSensitivity));
}

void SettingsMenu::ToggleCameraInvertX(bool value) {
    Change(Settings::CameraInvertX, Keys::CameraInvertX_PrefName, value);
}

void SettingsMenu::ToggleCameraInvertY(bool value) {
    Change(Settings::CameraInvertY, Keys::CameraInvertY_PrefName, value);
}

void SettingsMenu::ToggleSpeedPaintBar(bool value) {
    Change(Settings::ShowSpeedPaintBar, Keys::SpeedPaintBar_PrefName, value);
}

}  // namespace hamletry
