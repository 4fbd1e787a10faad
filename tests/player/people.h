#pragma once

#include <vector>

#include "characters/people/character_navigator.h"

namespace hamletry {

class Player;

/// The live characters, sorted by key.
std::vector<CharacterNavigator*> CharactersByKey();
/// Follows a character with the camera and clicks it.
void PickCharacter(Player& player, int number);

}  // namespace hamletry
