#include "content/scenes/scenes.h"

#include "engine/scene/scene.h"

namespace hamletry {

void RegisterScenes() { Scene::Register({BuildMainMenuScene, BuildGameScene, BuildCreditsScene}); }

}  // namespace hamletry
