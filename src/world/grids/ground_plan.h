#pragma once

#include <array>

#include "world/grids/grid_3by3.h"

namespace hamletry {

/// The three other cells of a 2 × 2 square: along one axis, diagonal, and along the other axis.
using Quadrant = std::array<Int3, 3>;

/// The four squares that a cell is a corner of.
inline const std::array<Quadrant, 4> Quadrants{{
    {Dir::Forward, Dir::Forward + Dir::Right, Dir::Right},
    {Dir::Forward, Dir::Forward + Dir::Left, Dir::Left},
    {Dir::Right, Dir::Back + Dir::Right, Dir::Back},
    {Dir::Back, Dir::Back + Dir::Left, Dir::Left},
}};

/// The four side neighbours, then the four diagonal ones.
inline const std::array<Int3, 8> NeighboursAround = [] {
    std::array<Int3, 8> all;
    std::ranges::copy(LevelEditorComponent::DiagonalNeighbours,
                      std::ranges::copy(LevelEditorComponent::Neighbours, all.begin()).out);
    return all;
}();

inline Int3 CenterFloorSlot(Int3 voxel) { return Grid3By3::GetSlotCoordinatesByCorner(voxel, 0); }

/// The lowest nine slots of a voxel, in the order of their corner indices.
inline std::array<Int3, 9> FloorSlots(Int3 voxel) {
    std::array<Int3, 9> slots;
    for (int column = 0; column < 9; ++column) slots[column] = Grid3By3::GetSlotCoordinatesByCorner(voxel, 3 * column);
    return slots;
}

}  // namespace hamletry
