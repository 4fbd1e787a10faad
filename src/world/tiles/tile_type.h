#pragma once

namespace hamletry {

/// The kind of a base tile.
enum class TileType {
    None = -1,
    Stone = 1,
    LargeBuilding_Style1 = 101,
    LargeBuilding_Style2 = 102,
    RandomBuilding_Style1 = 201,
    RandomBuilding_Style2 = 202,
};

}  // namespace hamletry
