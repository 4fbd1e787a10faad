#pragma once

namespace hamletry {

struct Town;

/// The generators of the five tile types, stone first.
void AddTiles(Town& town);

}  // namespace hamletry
