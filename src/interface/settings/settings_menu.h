#pragma once

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace hamletry {

/// The settings panel, and the only writer of the settings. It fills them from the preferences when it is created; on
/// the very first run the values that its widgets were designed with become the preferences, and so they do later for
/// each preference that is missing or of another type. A stored number goes to its slider, which keeps it in range.
class SettingsMenu : public Component {
public:
    Ref<Toggle> reflection_Toggle, depthTexture_Toggle, shadow_Toggle, postProcessing_Toggle;
    Ref<Slider> renderScale_Slider, lodDistance_Slider, soundVolume_Slider, musicVolume_Slider;
    Ref<Toggle> invertCameraX_Toggle, invertCameraY_Toggle, speedPaintBar_Toggle;
    Ref<Slider> cursorSensitivity_Slider, leftJoystickSensitivity_Slider, rightJoystickSensitivity_Slider;
    Ref<Button> backButton;
    Ref<Object> settingMenuObj;

    /// Each writes its setting, stores it and announces the change. Sensitivities are at least 0.5.
    void ToggleReflection(bool value);
    void ToggleShadows(bool value);
    void ToggleDepthTexture(bool value);
    void TogglePostProcessing(bool value);
    void SetLodDistance(float value);
    void SetRenderScale(float value);
    void SetSoundVolume(float value);
    void SetMusicVolume(float value);
    void SetCursorSensitivity(float value);
    void SetCameraMoveSensitivity(float value);
    void SetMouseRotateSensitivity(float value);
    void ToggleCameraInvertX(bool value);
    void ToggleCameraInvertY(bool value);
    void ToggleSpeedPaintBar(bool value);

    void BackButton_OnClicked();

private:
    void OnCreate() override;
    void OnEnable() override;
    /// Calls `visit(widget, key, setter)` for each setting.
    template <class Visit>
    void ForEachSetting(Visit visit);
};

}  // namespace hamletry
