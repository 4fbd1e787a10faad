#pragma once

#include "world/grids/grid_3by3.h"

/// The layer of slots in front of a tile's side, from which ladders, balconies and bridges are laid out.
namespace hamletry {

/// The lowest slot in front of the middle of a side.
inline Int3 FaceFootSlot(Int3 voxel, Int3 facingDirection) {
    return Grid3By3::GetSlotCoordinatesByCorner(voxel, 0) + 2 * facingDirection;
}

/// The positive axis along a side: right for forward and back, forward for right and left, otherwise zero.
inline Int3 PerpendicularDirection(Int3 direction) { return glm::abs(Int3(direction.z, 0, direction.x)); }

/// A slot and those below and above it, from the bottom up.
inline std::array<Int3, 3> ColumnAround(Int3 slot) { return {slot + Dir::Down, slot, slot + Dir::Up}; }

}  // namespace hamletry
