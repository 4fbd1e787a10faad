#pragma once

namespace hamletry {

struct Town;

/// The road tool, with its dirt tracks, stepping stones and plazas.
void AddRoads(Town& town);

}  // namespace hamletry
