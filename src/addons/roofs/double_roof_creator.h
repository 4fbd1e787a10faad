#pragma once

#include <optional>

#include "addons/roofs/double_roof_graphical_piece.h"
#include "engine/core/ordered_map.h"

namespace hamletry {

class RoofAddonSystem;

/// Puts up and takes down the roofs that are two voxels wide, for one roof system.
///
/// The ridge runs through the points where four voxels meet. Where it forks, turns or is a single point, a junction
/// piece stands on that point; elsewhere pieces stand on the points midway between the two voxels across the roof.
/// Points are in voxel units on the building's level; being multiples of a half, they are exact keys.
class DoubleRoofCreator : public Component {
public:
    using RoofType = DoubleRoofGraphicalPiece::RoofType;
    using Pieces = OrderedMap<Vec3, Ref<DoubleRoofGraphicalPiece>>;

    Ref<RoofAddonSystem> roofPlacementSystem;
    Template doubleRoofGraphicalPiece;

    OrderedSet<Vec3> doubleRoof4VoxelCenterPointsDict;
    /// Those with a piece, and those through which a row enters a junction.
    OrderedSet<Vec3> all2VoxelCenterPoints;
    Pieces junctionPieces, doubleRoof2VoxelCenterPointsDict;

    /// The voxel lies in a two-by-two block whose other three voxels have nothing built on them.
    bool DoubleRoofCompatibility(Int3 building) const { return CalculateDoubleRoofCenterPoint(building).has_value(); }
    /// Roofs the connected top, keeping only those of its earlier pieces that still belong. False when it is refused.
    bool CreateDoubleRoof(Int3 building);
    void RemoveDoubleRoof(Int3 building);
    /// Removes every point and piece that lies over this voxel.
    void RemoveDoubleRoofCenterPoint(Int3 building);

private:
    void OnCreate() override;

    std::optional<Vec3> CalculateDoubleRoofCenterPoint(Int3 building) const;
    void ReplaceCenterPoints(const std::vector<Int3>& top, const OrderedSet<Vec3>& points);
    bool IsCenterPoint(Vec3 point) const { return doubleRoof4VoxelCenterPointsDict.Contains(point); }
    bool DoubleRoofCenterPointIsCompatible(Vec3 point) const;
    std::optional<RoofType> JunctionAt(Vec3 point) const;
    /// True when the point takes a piece.
    bool UpdateTwoVoxelCenterPoint(Vec3 point, Vec3 across);
    void CreatePieces(const std::vector<Int3>& top, const OrderedSet<Vec3>& points);
    void SetPiece(Pieces& pieces, Vec3 point, std::optional<RoofType> type);

    Ref<Object> doubleRoofGraphicsParent;
};

}  // namespace hamletry
