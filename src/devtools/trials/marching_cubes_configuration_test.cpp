/*
 * Keeps a set of filled voxels and a marching cube in step, and draws from both. `SetCorner`
 * changes the set and refreshes the cube, whose configuration string then serves as the key for
 * the table lookup in `ShowElement` and as the list of corners to outline in `OnDrawGizmos`.
 */
#include "devtools/trials/marching_cubes_configuration_test.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "world/editor/level_editor_component.h"
#include "world/tiles/marching_cubes_generator.h"

namespace hamletry {

void Test_MarchingCubesConfigurationTest::SetCorner(int corner, bool filled) {
    const Int3 voxel = marchingCube.GetCornerCoords(corner);
    if (filled)
        filledVoxels.insert(voxel);
    else
        filledVoxels.erase(voxel);
    // The cube takes its corner values from the set, so this has to follow the change above;
    // otherwise the lookup and the outlines would use the old configuration.
    marchingCube.UpdateCornerValues(filledVoxels);
}

void Test_MarchingCubesConfigurationTest::OnUpdate() {
    if (Input::KeyDown(Key::Space)) ShowElement();
}

void Test_MarchingCubesConfigurationTest::ShowElement() {
    Log::Info("1");
    // The old piece goes before the lookup, so a case without a match or a solution leaves the
    // probe without a new one.
    for (Object* child : probe->Children()) child->Destroy();
    Log::Info("2");
    const auto& table = marchingCubeLookupTable->table;
    const auto found =
        std::ranges::find(table, marchingCube.GetConfigurationString(),
                          [](const MarchingCubeCase& entry) { return StaticTools::DropQuestions(entry.neighbours); });
    Log::Info("3");
    if (found == table.end() || found->solutions.empty()) return;
    Log::Info("4");
    const auto& way = found->solutions.front().templatesToSpawn;
    if (way.empty()) return;
    const ElementTransformed& element = Random.Pick(way);
    Log::Info("5");
    if (element.element->templates.empty()) return;
    MarchingCubesGenerator::CreateGraphics(element, probe.Get(), Vec3(0));
    Log::Info("6");
}

void Test_MarchingCubesConfigurationTest::OnDrawGizmos() {
    const std::string configuration = marchingCube.GetConfigurationString();
    const Vec3 size = LevelEditorComponent::TileSize / 2.f;
    for (int corner = 0; corner < 8; ++corner) {
        // The character at index `corner` belongs to that corner, so the string needs at least
        // eight.
        if (configuration[corner] == '1')
            DebugDraw::Cube(marchingCube.CalculateSlotPosition(corner), size, GizmoColors::Green);
        GizmosExtended::DrawString(std::to_string(corner), marchingCube.GetCornerPosition(corner), GizmoColors::White,
                                   12);
    }
}

}  // namespace hamletry
