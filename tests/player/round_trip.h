#pragma once

#include <string>

#include "player/player.h"

namespace hamletry {

constexpr const char* RoundTripName = "Round trip";

/// Lets the town come to rest, saves it and loads it. Tells what was lost, what appeared and which record changed, and
/// with `everyPiece` also which piece of the town's systems is no longer seen or seen anew, by name and place; the
/// result is empty when the same town came back.
std::string SaveAndLoad(Player& player, bool everyPiece = false);

}  // namespace hamletry
