#pragma once

#include "player/player.h"
#include "player/words.h"

namespace hamletry {

/// Whether the bridge tool has a tile selected.
bool MarkersAreOnOffer();
/// `marker bridge|mini DIR [right]`: clicks a marker of the bridge tool's selected tile, if it is on offer.
void ClickMarker(Player& player, Words& words);

}  // namespace hamletry
