#pragma once

#include "player/player.h"
#include "player/words.h"

/// The scenario commands that stand for the buttons of the heads-up display.
namespace hamletry {

void ChooseTool(Player& player, Words& words);
void ChooseMode(Player& player, Words& words);

}  // namespace hamletry
