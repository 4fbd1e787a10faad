#pragma once

#include "engine/core/event.h"
#include "engine/engine.h"

namespace hamletry {

/// The settings that everyone reads. They outlive a scene, and hold zero until a settings panel has started.
class Settings {
public:
    static inline Event<> OnSettingsChangedEvent;

    static inline bool Refection = false, Shadows = false, DepthTexture = false, PostProcessing = false;
    static inline float RenderScale = 0, LodDistance = 0;
    static inline float SoundVolume = 0, MusicVolume = 0;
    static inline bool CameraInvertX = false, CameraInvertY = false, ShowSpeedPaintBar = false;
    static inline float CursorSensitivity = 0, CameraMoveSensitivity = 0, CameraRotateSensitivity = 0;
    static inline bool EnableParticleEffects = true, EnableAnimations = true, EnableSoundEffects = true;

    static void ToggleParticleEffects(bool value) { EnableParticleEffects = value; }
    /// Behind the loading screen nobody would see a piece grow or a puff of dust.
    static bool ShowsAnimations() { return EnableAnimations && !Engine::hurry; }
    static bool ShowsParticleEffects() { return EnableParticleEffects && !Engine::hurry; }
};

}  // namespace hamletry
