/*
 * Lets a user fill the eight voxels round a probe and see the corner tile that the lookup table
 * yields. The switches change the cube's corners, while a style button bakes another table and
 * shows the element again at once.
 */
#include "content/tiles/corner_tiles.h"
#include "devtools/scenes/stage.h"
#include "devtools/scenes/tool_panel.h"
#include "devtools/scenes/tool_scenes.h"
#include "devtools/trials/marching_cubes_configuration_test.h"
#include "world/editor/level_editor_component.h"

namespace hamletry {
namespace {

std::string CornerName(int corner) {
    const Int3 side = MarchingCube::GetDirectionToCorner(corner);
    return fmt::format("{}: {} {} {}", corner, side.y > 0 ? "top" : "low", side.z > 0 ? "far" : "near",
                       side.x > 0 ? "right" : "left");
}

}  // namespace

void BuildCornerScene(const Workspace&) {
    // The probe measures in tiles, and this scene has no editor to say how large they are.
    LevelEditorComponent::TileSize = Vec3(3);
    auto& test = Object::Create("Corner test").Add<Test_MarchingCubesConfigurationTest>();
    test.marchingCube = MarchingCube({1, 3, 1}, {});
    const Vec3 point = test.marchingCube.Position();
    test.probe = Object::Create("Probe").SetPosition(point);
    test.marchingCubeLookupTable = BakeCornerTable(TimberStyle());
    // The first showing is scheduled rather than done here, because the panel that holds the
    // corners' switches is built further down.
    test.Invoke(0, [&test] { test.ShowElement(); });
    AddOrbitCamera(AddToolControls(), {point, 9.5f, {-28, 24}});
    // The platform lies half a tile, 1.5, plus 0.02 below the probe, which avoids a surface at
    // exactly half a tile.
    AddPlatform(point + 1.52f * Axis::Down, 2.8f);

    ToolPanel panel("Corners", "Fill some of the eight voxels round the probe, then press Space.");
    // The callback keeps a reference to the style, so the style functions must return objects that
    // outlive the panel.
    const auto drawIn = [&test](const CornerStyle& style) {
        return [&test, &style] {
            test.marchingCubeLookupTable = BakeCornerTable(style);
            test.ShowElement();
        };
    };
    panel.AddButtons(
        {{"Stone", drawIn(QuayStyle())}, {"Timber", drawIn(TimberStyle())}, {"Brick", drawIn(BrickStyle())}});
    // The text is indexed by corner number, so corners 0, 2 and 6 begin switched on.
    for (int corner = 0; corner < 8; ++corner)
        panel.AddSwitch(CornerName(corner), "10100010"[corner] == '1',
                        [&test, corner](bool filled) { test.SetCorner(corner, filled); });
}

}  // namespace hamletry
