#pragma once

namespace hamletry {

/// Adds to the scene that is being built all that is not the town: the room, its light, the table, the tank and the
/// water. They are centred on the middle of the grid.
void AddSurroundings();

}  // namespace hamletry
