#pragma once

#include <string>

namespace hamletry {

/// The keys of everything that is kept between runs, and typed access to them. Players' files hold these keys, so
/// they stay as they are spelt.
class PrefsManager {
public:
    /// Names the town that the game scene is to open; empty for a new one.
    static constexpr const char* LoadFile_PrefName = "";
    static constexpr const char* Reflection_PrefName = "Reflection";
    static constexpr const char* DepthTexture_PrefName = "DepthTexture";
    static constexpr const char* Shadow_PrefName = "Shadow";
    static constexpr const char* PostProcess_PrefName = "PostProcess";
    static constexpr const char* RenderScale_PrefName = "RenderScale";
    static constexpr const char* LodDistance_PrefName = "LodDistance";
    static constexpr const char* SoundVolume_PrefName = "SoundVolume";
    static constexpr const char* MusicVolume_PrefName = "MusicVolume";
    static constexpr const char* CameraInvertX_PrefName = "CameraInvertX";
    static constexpr const char* CameraInvertY_PrefName = "CameraInvertY";
    static constexpr const char* SpeedPaintBar_PrefName = "ShowSpeedPaintBar";
    static constexpr const char* CursorSensitivity_PrefName = "CursorSensitivity";
    static constexpr const char* MouseMoveSensitivity_PrefName = "LeftJoystickSensitivity";
    static constexpr const char* MouseRotateSensitivity_PrefName = "RightJoystickSensitivity";
    static constexpr const char* SelectedLanguageIndex_PrefName = "SelectedLangauge";

    /// A switch that is absent or is no whole number reads as `fallback`.
    static bool GetBool(const std::string& prefName, bool fallback = true) { return GetInt(prefName, fallback) > 0; }
    static void SetBool(const std::string& prefName, bool value) { SetInt(prefName, value ? 1 : 0); }
    /// `fallback` when absent or no number.
    static float GetFloat(const std::string& prefName, float fallback = 0);
    static void SetFloat(const std::string& prefName, float value);
    static int GetInt(const std::string& prefName, int defaultValue);
    static void SetInt(const std::string& prefName, int value);
    /// Empty when absent.
    static std::string GetString(const std::string& prefName);
    static void SetString(const std::string& prefName, const std::string& value);
};

}  // namespace hamletry
