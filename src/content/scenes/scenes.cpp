/*
 * Hands the engine the builders of the three scenes, whose order here sets their numbers.
 */
#include "content/scenes/scenes.h"

#include "content/interface/game_interface.h"
#include "engine/scene/scene.h"

namespace hamletry {

void RegisterScenes() {
    Scene::Register({BuildMainMenuScene, BuildGameScene, BuildCreditsScene});
    GiveUpOpeningTownsForMemory();
}

}  // namespace hamletry
