#pragma once

namespace hamletry {

class DayNightCycleManager;
class SimpleMeshGenerator;
class TableMaterialSwitcher;

struct Surroundings {
    DayNightCycleManager& dayNight;
    SimpleMeshGenerator& water;
    TableMaterialSwitcher& table;
};

/// Adds to the scene that is being built all that is not the town: the room, its light, the table, the tank and the
/// water. They are centred on the middle of the grid.
Surroundings AddSurroundings();

}  // namespace hamletry
