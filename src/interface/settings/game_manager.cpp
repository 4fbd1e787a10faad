/*
 * Carries the shared settings over to rendering and audio, once at the start and again on each
 * change event, and keeps background music going in a routine. The music's source is fetched
 * before the routine starts, because both the routine and the settings use it without a null
 * check.
 */
#include "interface/settings/game_manager.h"

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace hamletry {

void GameManager::OnCreate() {
    // The newest manager takes the slot, so clicks go to the one created last.
    Instance = this;
    audioSource = Owner().Get<AudioSource>();
    StartRoutine(PlayBackgroundMusic());
}

void GameManager::OnUpdateSettings() {
    QualitySettings::shadowDistance = Shadows ? shadowDistance : 0;
    QualitySettings::depthTexture = DepthTexture;
    if (postProcessObj) postProcessObj->SetActive(PostProcessing);
    if (reflectionProbeObj) reflectionProbeObj->SetActive(Refection);
    QualitySettings::renderScale = RenderScale;
    audioSource->volume = MusicVolume;
    if (uiSoundAudioSource) uiSoundAudioSource->volume = SoundVolume;
    QualitySettings::lodBias = LodDistance;
}

void GameManager::PlayButtonClickSound() {
    if (uiSoundAudioSource && buttonClickSound) uiSoundAudioSource->PlayOneShot(buttonClickSound);
}

void GameManager::LoadScene(int sceneIndex) { Scene::Load(sceneIndex); }

// Picks a track at random, plays it and counts its length down by frame time; nothing keeps the
// same track from coming twice in a row. The routine ends for good if it finds the array empty
// when a track is due.
Routine GameManager::PlayBackgroundMusic() {
    while (!backgroundMusicArray.empty()) {
        audioSource->clip = Random.Pick(backgroundMusicArray);
        audioSource->volume = MusicVolume;
        audioSource->Play();
        // While a town loads, game time races and the music does not.
        for (double left = audioSource->clip->length; left > 0; left -= Engine::hurry ? 0 : Time::Delta())
            co_await NextFrame{};
    }
}

void PlayClickSound() {
    if (GameManager::Instance) GameManager::Instance->PlayButtonClickSound();
}

}  // namespace hamletry
