#pragma once

namespace hamletry {

/// Makes the main menu, the game and the credits known to `Scene::Load`, as 0, 1 and 2.
void RegisterScenes();

void BuildMainMenuScene();
void BuildGameScene();
void BuildCreditsScene();

}  // namespace hamletry
