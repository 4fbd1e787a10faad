/*
 * Lays the ridge of a two-wide roof over a connected top and stands pieces along it. Each voxel
 * first names a point where it meets three others; the points go into a set, are checked against
 * one another there, and then decide which pieces stand where. Junctions are placed on the points
 * themselves and row pieces on the points between two voxels. The points are keys shared with the
 * graphical pieces, which read them to find their shape, so the sets must be settled before a
 * piece is set up.
 */
#include "addons/roofs/double_roof_creator.h"

#include "addons/roofs/roof_addon_system.h"
#include "addons/shared/building_top.h"
#include "world/effects/graphical_object_effects.h"
#include "world/grids/ground_plan.h"

namespace hamletry {
namespace {

const Vec3 F{0, 0, 1}, B{0, 0, -1}, R{1, 0, 0}, L{-1, 0, 0};

/// Ridges that bend twice in too short a space for the pieces.
const std::vector<Vec3> notAllowedPatterns[] = {{F, B, F + R, B + L}, {L, R, F + L, B + R}, {F, B, F + L, B + R},
                                                {F, L, B + L},        {L, B, B + R},        {F, R, B + R},
                                                {R, B, B + L}};

// Voxel (2, 0, 3) with step (1, 0, 1) gives (2.5, 0, 3.5). The division has to be in floats, as
// whole numbers would lose the half.
Vec3 Midway(Int3 voxel, Int3 step) { return Vec3(voxel) + Vec3(step) / 2.f; }

}  // namespace

void DoubleRoofCreator::OnCreate() { doubleRoofGraphicsParent = Owner().AddChild("Double Roof Graphics Parent"); }

// Tries the four ways to complete a two-by-two block, and the first that fits wins. The middle
// entry of a quadrant is the diagonal voxel. The building itself is not tested, so callers have to
// know that it is theirs and open.
std::optional<Vec3> DoubleRoofCreator::CalculateDoubleRoofCenterPoint(Int3 building) const {
    const RoofAddonSystem& roofs = *roofPlacementSystem;
    const auto isOpenTop = [&](Int3 offset) {
        const Int3 voxel = building + offset;
        return roofs.HoldsTarget(voxel) && !VoxelGrid3By3::Holds(voxel + Dir::Up, roofs.anyBuildingOrStoneData);
    };
    for (const Quadrant& quadrant : Quadrants)
        if (std::ranges::all_of(quadrant, isOpenTop)) return Midway(building, quadrant[1]);
    return std::nullopt;
}

bool DoubleRoofCreator::CreateDoubleRoof(Int3 building) {
    RoofAddonSystem& roofs = *roofPlacementSystem;
    // Also guarantees that each voxel of the top has a centre point, on which the dereference
    // below relies.
    if (!roofs.RoofIsCompatible(building, true)) return false;

    const std::vector<Int3> top = roofs.GetRoofCoords(building);
    OrderedSet<Vec3> points;
    // Voxels of one block name the same point, so a plain two-by-two top yields a single entry.
    for (const Int3 voxel : top) points.Add(*CalculateDoubleRoofCenterPoint(voxel));
    // The check below looks its neighbours up in the stored set, so the new points have to be in
    // place first.
    ReplaceCenterPoints(top, points);
    const auto isCompatible = [this](Vec3 point) { return DoubleRoofCenterPointIsCompatible(point); };
    if (!std::ranges::all_of(points, isCompatible) || roofs.RoofIsWalkable(TopEdgeSlot(building))) {
        // Takes the trial points out again, with their junctions. Row pieces of an earlier roof
        // stay until RemoveDoubleRoof, which the roof system calls after a refusal.
        ReplaceCenterPoints(top, {});
        return false;
    }

    CreatePieces(top, points);
    for (const Int3 voxel : top) {
        // Asked before the write below, which replaces the single or slope roof whose graphics
        // still have to go.
        if (roofs.HoldsSingleOrSlopeRoof(voxel + Dir::Up)) roofs.UpdateRoofAtVoxel(voxel + Dir::Up);
        VoxelGrid3By3::AddData(voxel + Dir::Up, roofs.doubleRoofData);
    }
    return !top.empty();
}

// Looks at the four corners of each voxel and drops stored points that are not wanted any more,
// along with their junctions. Points that stay keep their pieces.
void DoubleRoofCreator::ReplaceCenterPoints(const std::vector<Int3>& top, const OrderedSet<Vec3>& points) {
    for (const Int3 voxel : top) {
        for (const Int3 diagonal : LevelEditorComponent::DiagonalNeighbours) {
            const Vec3 corner = Midway(voxel, diagonal);
            if (!points.Contains(corner) && doubleRoof4VoxelCenterPointsDict.Remove(corner))
                SetPiece(junctionPieces, corner, std::nullopt);
        }
    }
    for (const Vec3 point : points) doubleRoof4VoxelCenterPointsDict.Add(point);
}

// Points may touch along an axis, but never only diagonally, and never four in a square.
bool DoubleRoofCreator::DoubleRoofCenterPointIsCompatible(Vec3 point) const {
    const auto isPoint = [&](Vec3 offset) { return IsCenterPoint(point + offset); };
    const auto crowded = [&](const Quadrant& quadrant) {
        // A diagonal neighbour is fine when exactly one of the two points between them is there,
        // which makes a bend. With neither the points touch only diagonally, and with both they
        // fill a square.
        return isPoint(quadrant[1]) && isPoint(quadrant[0]) == isPoint(quadrant[2]);
    };
    const auto found = [&](const auto& pattern) { return std::ranges::all_of(pattern, isPoint); };
    return std::ranges::none_of(Quadrants, crowded) && std::ranges::none_of(notAllowedPatterns, found);
}

// The patterns that are not allowed keep junctions apart, so each follows from its own neighbours.
std::optional<DoubleRoofCreator::RoofType> DoubleRoofCreator::JunctionAt(Vec3 point) const {
    if (!IsCenterPoint(point)) return std::nullopt;
    const int alongX = IsCenterPoint(point + R) + IsCenterPoint(point + L);
    const int alongZ = IsCenterPoint(point + F) + IsCenterPoint(point + B);
    if (alongX + alongZ == 0) return RoofType::Full_Piece;
    // Neighbours along one axis only mean a straight stretch or an end, which row pieces cover.
    if (alongX == 0 || alongZ == 0) return std::nullopt;
    // The sum is 2, 3 or 4 here. Neighbours forward and right give 2 and so L_Piece, and one more
    // at the back gives 3 and so T_Piece.
    return std::array{RoofType::L_Piece, RoofType::T_Piece, RoofType::Cross_Piece}[alongX + alongZ - 2];
}

// Looks along the ridge, at right angles to the step across it. A top two wide and three long has
// ridge points at z = 0.5 and 1.5. At z = 1 both are near; at z = 0 and z = 2 one is near and one
// far. All three take a piece.
bool DoubleRoofCreator::UpdateTwoVoxelCenterPoint(Vec3 point, Vec3 across) {
    const Vec3 half = Vec3(across.z, 0, across.x) / 2.f;
    const int near = IsCenterPoint(point + half) + IsCenterPoint(point - half);
    const int far = IsCenterPoint(point + 3.f * half) + IsCenterPoint(point - 3.f * half);
    const bool underJunction = JunctionAt(point + half) || JunctionAt(point - half);
    const bool takesPiece = !underJunction && near > 0 && near + far >= 2;
    // Between two ridge points the row runs on even where a junction covers the spot, so the point
    // is kept and the next row piece does not take itself for an end.
    takesPiece || near == 2 ? all2VoxelCenterPoints.Add(point) : all2VoxelCenterPoints.Remove(point);
    return takesPiece;
}

void DoubleRoofCreator::CreatePieces(const std::vector<Int3>& top, const OrderedSet<Vec3>& points) {
    for (const Vec3 point : points) SetPiece(junctionPieces, point, JunctionAt(point));

    // A piece in a row looks at the points beside it, so all of them are settled first.
    OrderedMap<Vec3, std::optional<RoofType>> rows;
    for (const Int3 voxel : top)
        for (const Int3 side : LevelEditorComponent::Neighbours)
            if (const Vec3 point = Midway(voxel, side); !rows.Contains(point))
                rows[point] =
                    UpdateTwoVoxelCenterPoint(point, side) ? std::optional(RoofType::Mid_Piece) : std::nullopt;
    for (const auto& [point, type] : rows) SetPiece(doubleRoof2VoxelCenterPointsDict, point, type);
}

void DoubleRoofCreator::SetPiece(Pieces& pieces, Vec3 point, std::optional<RoofType> type) {
    // Works on a point without a piece as well, so callers need not check first.
    if (!type) {
        if (const auto* piece = pieces.Find(point); piece && *piece) (*piece)->Owner().Destroy();
        pieces.Remove(point);
        return;
    }
    Ref<DoubleRoofGraphicalPiece>& piece = pieces[point];
    // An existing piece is set up again in place, and only a new one is animated.
    const bool isNew = !piece;
    if (isNew)
        piece = doubleRoofGraphicalPiece.Instantiate(doubleRoofGraphicsParent.Get()).Get<DoubleRoofGraphicalPiece>();
    piece->Init(*type, point, *this);
    roofPlacementSystem->MarkAsTop(piece->Owner());
    if (isNew) roofPlacementSystem->graphicsEffects->PlaceAnimated(piece->Owner());
}

void DoubleRoofCreator::RemoveDoubleRoof(Int3 building) {
    RoofAddonSystem& roofs = *roofPlacementSystem;
    for (const Int3 voxel : roofs.GetRoofCoords(building)) {
        // Makes the call harmless on a top that has no double roof.
        if (!VoxelGrid3By3::Holds(voxel + Dir::Up, roofs.doubleRoofData)) continue;
        RemoveDoubleRoofCenterPoint(voxel);
        VoxelGrid3By3::RemoveData(voxel + Dir::Up);
    }
}

// Leaves the rest of the roof with gaps in its ridge, so the tops beside this voxel have to be
// decided again afterwards.
void DoubleRoofCreator::RemoveDoubleRoofCenterPoint(Int3 building) {
    ReplaceCenterPoints({building}, {});
    for (const Int3 side : LevelEditorComponent::Neighbours) {
        SetPiece(doubleRoof2VoxelCenterPointsDict, Midway(building, side), std::nullopt);
        all2VoxelCenterPoints.Remove(Midway(building, side));
    }
}

}  // namespace hamletry
