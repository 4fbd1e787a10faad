#pragma once

#include "engine/scene/object.h"

namespace hamletry {

/// The whole interface of the game scene. The town, the cameras and the table are built before it.
void AddGameInterface();
class MainMenuUI;

/// For the main menu: says so, in the place of its buttons, when a town does not fit in memory, whether the game has
/// come back from it or it could not even be begun.
void AddRefusedTownNotice(Object& display, MainMenuUI& menu);

/// Sends the game back to the main menu, to tell of it, when memory runs out beyond the reserve while a town opens.
void GiveUpOpeningTownsForMemory();

}  // namespace hamletry
