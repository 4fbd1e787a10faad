#pragma once

#include "world/grids/grid_3by3.h"

/// What a tile's slots tell about it. The middle of a building's top has a kind of its own, which no wildcard
/// accepts; these functions count it in.
namespace hamletry {

inline bool IsLargeBuildingKind(SlotData kind) {
    return kind == SlotData::LB_Center || Accepts(SlotData::AnyLargeBuilding, kind);
}
inline bool IsRandomBuildingKind(SlotData kind) {
    return kind == SlotData::RB_Center || Accepts(SlotData::AnyRandomBuilding, kind);
}
inline bool IsBuildingKind(SlotData kind) { return IsLargeBuildingKind(kind) || IsRandomBuildingKind(kind); }
inline bool IsTileKind(SlotData kind) { return IsBuildingKind(kind) || Accepts(SlotData::AnyStone, kind); }

inline Int3 TopCenterSlot(Int3 voxel) { return Grid3By3::GetSlotCoordinatesByCorner(voxel, Corners::centerIndices[2]); }
/// The middle of the forward edge of a voxel's top. No wall or door ever takes it, so it tells the tile's kind.
inline Int3 TopEdgeSlot(Int3 voxel) { return Grid3By3::GetSlotCoordinatesByCorner(voxel, Corners::forwardIndices[2]); }

}  // namespace hamletry
