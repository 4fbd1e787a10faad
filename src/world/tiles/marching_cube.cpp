/*
 * Fills and reads out a probe's eight corner flags, and turns its point into positions.
 */
#include "world/tiles/marching_cube.h"

#include "world/editor/level_editor_component.h"

namespace hamletry {

void MarchingCube::UpdateCornerValues(const std::unordered_set<Int3>& placedTiles) {
    for (int corner = 0; corner < 8; ++corner) cornersArray[corner] = placedTiles.contains(GetCornerCoords(corner));
}

std::string MarchingCube::GetConfigurationString() const {
    std::string configuration;
    // Corner 0 is written first and so is the highest binary digit: with it alone filled the
    // string is 10000000, or 128.
    for (const bool filled : cornersArray) configuration += filled ? '1' : '0';
    return configuration;
}

Vec3 MarchingCube::Position() const { return Vec3(point) * LevelEditorComponent::TileSize; }

Vec3 MarchingCube::GetCornerPosition(int corner) const {
    return LevelEditorComponent::VoxelPosition(GetCornerCoords(corner));
}

}  // namespace hamletry
