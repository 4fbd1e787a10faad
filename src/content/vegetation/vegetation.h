#pragma once

namespace hamletry {

struct Town;

/// Grass and flowers for the tops of stone.
void AddVegetation(Town& town);

}  // namespace hamletry
