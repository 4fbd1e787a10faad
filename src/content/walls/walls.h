#pragma once

namespace hamletry {

struct Town;

/// Walls, doors and windows for every tile generator that the town already has.
void AddWalls(Town& town);

}  // namespace hamletry
