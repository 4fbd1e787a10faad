/*
 * Turns progress reports into a moving bar: each one shows the screen and tweens the fill from
 * where it stands to the new value. When a tween towards 1 ends, the screen is hidden, the bar
 * emptied for the next load and the town unveiled.
 */
#include "persistence/loading_screen.h"

#include "engine/engine.h"
#include "engine/time/tween.h"
#include "persistence/save_load_system.h"

namespace hamletry {

void LoadingScreen::OnCreate() {
    if (!Instance) Instance = this;
    loadingScreenObj->SetActive(false);
    loadingBarFillImage->fillAmount = 0;
}

void LoadingScreen::UpdateLoadingProgress(float newProgress) {
    loadingScreenObj->SetActive(true);
    const auto fill = [this](float amount) { loadingBarFillImage->fillAmount = amount; };
    const auto hideWhenFull = [this, fill, newProgress] {
        if (newProgress < 1) return;
        loadingScreenObj->SetActive(false);
        fill(0);
        UnveilTheTown();
    };
    Tween::Value(Owner(), loadingBarFillImage->fillAmount, newProgress, fill,
                 {.duration = barFillAnimDuration, .ease = Ease::OutQuad, .onComplete = hideWhenFull});
}

// Also runs when the screen is destroyed, so that a load that has ended doesn't leave the hurry on
// because the bar never filled.
void LoadingScreen::UnveilTheTown() {
    // Unless a town is being rebuilt still.
    Engine::hurry = SaveLoadSystem::Instance && SaveLoadSystem::Instance->isLoading;
}

}  // namespace hamletry
