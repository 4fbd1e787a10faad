#pragma once

#include <string>

#include "player/player.h"

namespace hamletry {

/// The state of the town as JSON (see docs/scenarios.md). It starts a new count of frames.
std::string Report(Player& player);

int CountErrorPieces();

}  // namespace hamletry
