#pragma once

#include "engine/scene/object.h"

namespace hamletry {

/// The whole interface of the game scene. The town, the cameras and the table are built before it.
void AddGameInterface();
class MainMenuUI;

/// For the main menu: says so, in the place of its buttons, when the game has come back to it from a town that did not
/// fit in memory as it loaded.
void AddRefusedTownNotice(Object& display, MainMenuUI& menu);

}  // namespace hamletry
