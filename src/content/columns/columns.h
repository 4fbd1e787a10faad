#pragma once

namespace hamletry {

struct Town;

/// A column system for each kind of tile, so the tiles come first.
void AddColumns(Town& town);

}  // namespace hamletry
