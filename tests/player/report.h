#pragma once

#include <string>

#include "player/player.h"

namespace hamletry {

/// The state of the town as JSON (see docs/scenarios.md). It starts a new count of frames.
std::string Report(Player& player);
/// A few of its fields, and the number of tiles: what a process with little memory left can still write.
std::string Summary(Player& player);

int CountErrorPieces();

}  // namespace hamletry
