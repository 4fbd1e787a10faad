#pragma once

#include <array>
#include <string>
#include <unordered_set>

#include "engine/core/math.h"

namespace hamletry {

/// A probe at a grid point: tells which of the eight voxels that meet there belong to a set.
class MarchingCube {
public:
    static inline const std::array<Int3, 8> indexToDirection{
        {{-1, 1, 1}, {-1, 1, -1}, {-1, -1, 1}, {-1, -1, -1}, {1, 1, 1}, {1, 1, -1}, {1, -1, 1}, {1, -1, -1}}};

    /// The point is the low corner of the voxel with these coordinates.
    MarchingCube(Int3 point, const std::unordered_set<Int3>& placedTiles) : point(point) {
        UpdateCornerValues(placedTiles);
    }

    void UpdateCornerValues(const std::unordered_set<Int3>& placedTiles);
    /// '1' or '0' for each corner.
    std::string GetConfigurationString() const;
    Vec3 Position() const;
    /// The voxel in a corner's direction, and its centre.
    Int3 GetCornerCoords(int corner) const { return point + (GetDirectionToCorner(corner) - 1) / 2; }
    Vec3 GetCornerPosition(int corner) const;
    /// The half-tile slot in a corner's direction, and its centre.
    Int3 GetSlotCoords(int corner) const { return point + GetCornerCoords(corner); }
    Vec3 CalculateSlotPosition(int corner) const { return (Position() + GetCornerPosition(corner)) / 2.f; }
    /// Zero for an index that names no corner.
    static Int3 GetDirectionToCorner(int corner) {
        return corner >= 0 && corner < 8 ? indexToDirection[corner] : Int3(0);
    }

private:
    Int3 point;
    std::array<bool, 8> cornersArray{};
};

}  // namespace hamletry
