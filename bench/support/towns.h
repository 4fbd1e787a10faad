#pragma once

#include <functional>
#include <optional>
#include <string>

#include "persistence/records.h"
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

/// How many blocks, slots, doors, windows and props a saved town would hold, or does hold.
std::size_t CountBuiltThings();
std::size_t CountBuiltThings(const SaveDataSerializable& town);
/// Runs the work in a process of its own, so that whatever it builds and holds is gone afterwards. What it returned,
/// or nothing when it did not run to its end.
std::optional<bool> InOwnProcess(const std::function<bool()>& work);
/// Ends the group: a time means nothing when the work was not done.
void Require(bool condition, const std::string& expectation);

}  // namespace hamletry
