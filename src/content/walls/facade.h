#pragma once

#include <vector>

#include "content/kit/shapes.h"

/// What is laid on the sides of a tile. A model's origin is the middle of the side's lower edge, and it looks forward.
namespace hamletry {

/// A doorway begins above the moulding at a wall's foot.
constexpr float Threshold = 0.14f;

struct DoorLook {
    Outline opening;  ///< Convex and symmetrical, standing on y = 0.
    Paint leaves;
    bool isDouble = false;
    Model frame;  ///< Drawn round the opening as given.
};

/// A look for the lowest storey only.
struct GroundLook {
    Model wall;
    Model footing;  ///< Needs ground under the tile, as a creeper does.
    Model boat;     ///< Lies before the wall for as long as there is open water.
};

/// The looks of one tile type's sides.
struct Facade {
    std::vector<Model> walls;             ///< An empty model leaves the wall bare.
    std::vector<GroundLook> groundWalls;  ///< These come on top of `walls`.
    std::vector<Model> blindWalls;        ///< For a wall that a roof stands against; `walls` serve when there are none.
    std::vector<Model> windows;
    std::vector<Model> highWindows;  ///< These clear a ridge that ends against the wall.
    Model dormer;                    ///< Shows a high window that a lean-to roof would bury.
    std::vector<DoorLook> doors;
    Model plinth;  ///< Runs under everything in a storey that stands on the ground.
    Paint ledge;   ///< For the step of a door that opens onto nothing.
    bool standsInWater = false;
};

Facade QuayFacade();
Facade TimberFacade();
Facade BrickFacade();
Facade TownHouseFacade();
Facade TowerFacade();

}  // namespace hamletry
