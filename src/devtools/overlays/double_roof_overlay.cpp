/*
 * Marks the working points of each roof creator with spheres and labels its pieces with their
 * shapes, reading the creator's collections afresh each time the overlay is drawn.
 */
#include "devtools/overlays/double_roof_overlay.h"

#include "addons/roofs/double_roof_creator.h"
#include "engine/scene/scene.h"
#include "world/grids/voxel_grid_3by3.h"

namespace hamletry {
namespace {

/// By `RoofType`.
constexpr const char* PieceNames[] = {"Cross_Piece", "Full_Piece", "T_Piece", "L_Piece", "Mid_Piece", "End_Piece"};

// The point is in voxel coordinates and is converted first, so the height is added in world units.
Vec3 Above(Vec3 point, float height) { return VoxelGrid3By3::GetPositionFromCoordinates(point) + height * Axis::Up; }

}  // namespace

void DoubleRoofOverlay::OnDrawGizmos() {
    for (const auto* roofs : Scene::Root().GetAllInChildren<DoubleRoofCreator>()) {
        for (const Vec3 point : roofs->doubleRoof4VoxelCenterPointsDict)
            DebugDraw::Sphere(Above(point, 2), 0.35f, GizmoColors::Cyan);
        // A point that already has a piece gets no grey sphere; the loop below labels that piece
        // instead.
        for (const Vec3 point : roofs->all2VoxelCenterPoints)
            if (!roofs->doubleRoof2VoxelCenterPointsDict.Contains(point))
                DebugDraw::Sphere(Above(point, 4), 0.5f, GizmoColors::Grey);
        for (const auto* pieces : {&roofs->junctionPieces, &roofs->doubleRoof2VoxelCenterPointsDict})
            for (const auto& [point, piece] : *pieces)
                GizmosExtended::DrawString(PieceNames[static_cast<int>(piece->roofType)], piece->Owner().Position());
    }
}

}  // namespace hamletry
