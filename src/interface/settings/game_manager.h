#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "state/settings.h"

namespace hamletry {

/// Applies the settings to the picture and the sound, and plays the music and the buttons' click. One per scene; its
/// object carries the music's `AudioSource`.
class GameManager : public Component, public Settings {
public:
    enum SceneIndex { MainMenuScene = 0, GameScene = 1, CreditsScene = 2 };

    static inline Ref<GameManager> Instance;

    std::vector<ClipPtr> backgroundMusicArray;
    Ref<Object> postProcessObj, reflectionProbeObj;  ///< Optional; active while their setting is on.
    ClipPtr buttonClickSound;                        ///< Optional.
    Ref<AudioSource> uiSoundAudioSource;             ///< Optional.
    float shadowDistance = 500;

    void OnUpdateSettings();
    void PlayButtonClickSound();
    static void LoadScene(int sceneIndex);

private:
    void OnCreate() override;
    void OnEnable() override { Listen(OnSettingsChangedEvent, &GameManager::OnUpdateSettings); }
    void OnStart() override { OnUpdateSettings(); }
    Routine PlayBackgroundMusic();

    Ref<AudioSource> audioSource;
};

/// What a button's handler does first. Silent in a scene without a manager.
void PlayClickSound();

}  // namespace hamletry
