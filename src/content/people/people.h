#pragma once

#include "content/town/town.h"

namespace hamletry {

/// The navigation graph with the blocks of the base tiles, the townsfolk, and the tool that steers them.
void AddPeople(Town& town);

/// A tile shuts its own lowest slots, where the tile below has its floor, and lays an open floor on its top.
/// The container stands at the tile's centre.
void AddTileBlocks(Object& container);

}  // namespace hamletry
