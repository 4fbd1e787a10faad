#pragma once

#include "content/town/town.h"

namespace hamletry {

/// The navigation graph with the blocks of the base tiles, the townsfolk, and the tool that steers them.
void AddPeople(Town& town);

}  // namespace hamletry
