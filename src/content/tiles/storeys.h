#pragma once

#include "content/kit/model.h"

/// The storeys from which random buildings are stacked. Each fills a voxel and stands on the origin, with its front
/// forward, and leaves the middle of every side free for a wall, a door or a window.
namespace hamletry {

enum class Storey {
    Fronted,     ///< The lowest, on a terrace that it faces.
    OnStone,     ///< The lowest, facing nothing.
    OnBuilding,  ///< The lowest, on top of something else.
    Upper,
    Count
};

Model TownHouseStorey(Storey storey, Paint plaster);
/// What finishes the highest storey as a square terrace. It is drawn in that storey's frame.
Model TownHouseCornice();

/// The warm sandstone that a tower is dressed with.
constexpr Paint TowerTrim{Color::Hex(0xD6BC92), Brush::Rock};

Model TowerStorey(Storey storey);
Model TowerCornice();

}  // namespace hamletry
