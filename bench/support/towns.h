#pragma once

#include <string>

#include "player/scenario.h"
#include "support/timing.h"

namespace hamletry {

/// Each is built by its scenario, and seen whole.
void OpenVillage(Player& player);
void OpenCity(Player& player);

/// Plays scenario lines, and times their frames.
Times FramesOf(Player& player, const std::string& lines);
/// Lets a renderer follow the scene from now on.
void AddRenderer(Player& player);
void DrawPicture(Player& player);
/// Returns when the renderer takes their doors for still pieces again.
void SendPeopleHome(Player& player);

/// How many blocks, slots, doors, windows and props a saved town would hold.
std::size_t CountBuiltThings();
/// Ends the group: a time means nothing when the work was not done.
void Require(bool condition, const std::string& expectation);

}  // namespace hamletry
