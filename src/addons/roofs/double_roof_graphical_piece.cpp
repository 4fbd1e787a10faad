/*
 * Chooses graphics for one piece of a double roof and turns them to suit the ridge around it. The
 * creator calls it again whenever the roof changes, after settling its point sets, and graphics of
 * an unchanged type are kept.
 */
#include "addons/roofs/double_roof_graphical_piece.h"

#include "addons/roofs/double_roof_creator.h"
#include "engine/core/random.h"
#include "world/grids/voxel_grid_3by3.h"

namespace hamletry {

void DoubleRoofGraphicalPiece::Init(RoofType type, Vec3 point, const DoubleRoofCreator& creator) {
    const auto continues = [&](Int3 side) { return creator.all2VoxelCenterPoints.Contains(point + Vec3(side)); };
    // In a row of three the outer pieces see one neighbour and become ends, while the middle one
    // sees two and stays.
    if (type == RoofType::Mid_Piece && std::ranges::count_if(LevelEditorComponent::Neighbours, continues) == 1)
        type = RoofType::End_Piece;
    // Clearing the reference makes the code below position the piece and create new graphics.
    if (graphics && type != roofType) std::exchange(graphics, nullptr)->Destroy();

    roofType = type;
    centerPoint = point;
    if (!graphics)
        Owner().SetLocalPosition(VoxelGrid3By3::GetPositionFromCoordinates(point) + yPositionOffset * Axis::Up);
    for (const GraphicsInfo& info : graphicsInfoArray)
        if (info.grpahicsType == type) Dress(info, creator);
}

void DoubleRoofGraphicalPiece::Dress(const GraphicsInfo& info, const DoubleRoofCreator& creator) {
    if (!graphics) {
        graphics = info.graphicsTemplate.Instantiate(&Owner());
        // Turned only on creation, so later updates do not spin the piece.
        if (info.randomlyRotate) graphics->SetLocalRotation(Yaw(90.f * Random.Range(0, 4)));
    }
    if (info.randomlyRotate) return;

    const bool junction =
        roofType == RoofType::Cross_Piece || roofType == RoofType::T_Piece || roofType == RoofType::L_Piece;
    // Offsets are whole voxels, so a piece has to search the set whose points lie on its own grid.
    const auto& points = junction ? creator.doubleRoof4VoxelCenterPointsDict : creator.all2VoxelCenterPoints;
    const auto isPoint = [&](Int3 offset) { return points.Contains(centerPoint + Vec3(offset)); };
    for (const auto& [neighbors, yAngle] : info.orientationInfo) {
        // An entry without neighbours matches anywhere and can serve as a default at the end. If
        // nothing matches, the present turn stays.
        if (!std::ranges::all_of(neighbors, isPoint)) continue;
        if (graphics->YawAngle() != yAngle) graphics->SetRotation(Yaw(yAngle));
        return;
    }
}

}  // namespace hamletry
