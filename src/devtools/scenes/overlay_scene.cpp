/*
 * Puts developer overlays on top of the running game and gathers their switches and buttons in one
 * panel. BuildOverlayScene builds the game first, then one object that holds the sub-grid overlay,
 * the inspection and the other overlays. The inspectors and the marking buttons share that one
 * inspection, so they all deal with the same place under the pointer. The other functions look up
 * the game's own components in the scene and wire controls to them.
 */
#include "characters/navigation/pathfinding_system.h"
#include "content/scenes/scenes.h"
#include "devtools/designer_tools.h"
#include "devtools/overlays/double_roof_overlay.h"
#include "devtools/overlays/navigation_overlays.h"
#include "devtools/overlays/pattern_overlays.h"
#include "devtools/overlays/slot_markers.h"
#include "devtools/scenes/tool_panel.h"
#include "devtools/scenes/tool_scenes.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "interface/surroundings/simple_mesh_generator.h"
#include "world/grids/grid_3by3.h"
#include "world/grids/voxel_grid_3by3.h"

namespace hamletry {
namespace {

void AddPickingMeshSwitch(ToolPanel& panel) {
    // The result is dereferenced at once, so the game's level editor must be in the scene before
    // the panel is filled.
    auto& editor = *Scene::Root().GetInChildren<LevelEditorComponent>();
    editor.debug = true;
    editor.debugVoxelGridMaterial = {.shading = Material::Shading::Unlit, .baseColor = Color::Hex(0xFF40C0, 0.35f)};
    // The editor makes its mesh when it wakes, which is after the switch is first set.
    panel.AddSwitch("Pickable faces", false, [&editor](bool shown) {
        // The call is put off, so `shown` is captured by value: the handler has returned by the
        // time it runs. The mesh is looked up anew on each change instead of being kept.
        editor.Invoke(0, [shown] {
            for (MeshRenderer* slice : Scene::Root().Find("Picking mesh")->GetAllInChildren<MeshRenderer>())
                slice->SetEnabled(shown);
        });
    });
}

void AddTownOverlays(ToolPanel& panel, SubGridOverlay& subGrid) {
    Object& overlays = subGrid.Owner();
    panel.AddHeading("The whole town");
    panel.AddSwitch("Sub-grid", subGrid);
    panel.AddSwitch("Names of its slots", subGrid.useDebugText);
    panel.AddSwitch("Large grid", overlays.Add<LargeGridOverlay>());
    auto& samplers = overlays.Add<SamplerOverlay>();
    // The sampler overlay works with the same sub-grid overlay that the first switch turns on and
    // off, not with one of its own.
    samplers.subGrid = subGrid;
    panel.AddSwitch("Latest samples", samplers);
    panel.AddSwitch("Double roofs", overlays.Add<DoubleRoofOverlay>());

    auto& graph = *Scene::Root().GetInChildren<PathfindingSystem>();
    // It gets no switch of its own. The two switches below set flags on the pathfinding system
    // instead.
    overlays.Add<GraphOverlay>();
    panel.AddSwitch("Registered blocks", graph.showRegisteredBlocksDebug);
    panel.AddSwitch("Registered props", graph.showRegisteredPropsDebug);
    panel.AddSwitch("People and path", overlays.Add<PathOverlay>());
    AddPickingMeshSwitch(panel);
}

// Adds an inspector to the object that holds the inspection and links the two. The sub-grid
// overlay is fetched from that same object, so it has to be added there before a pattern inspector
// is.
template <class Inspector>
Inspector& AddInspector(Inspection& inspection) {
    auto& overlay = inspection.Owner().Add<Inspector>();
    overlay.inspection = inspection;
    // Decided at compile time, so an inspector that does not derive from PatternOverlay needs no
    // `subGrid` member.
    if constexpr (std::derived_from<Inspector, PatternOverlay>)
        overlay.subGrid = inspection.Owner().Get<SubGridOverlay>();
    return overlay;
}

void AddInspectors(ToolPanel& panel, Inspection& inspection) {
    panel.AddHeading("Under the pointer");
    ToolPanel::AddShortcut(panel.AddSwitch("Pin the place (P)", inspection.pinned), Key::P);
    // One overlay serves two switches, each bound to a flag of it. The inspectors after it are
    // switched as whole components.
    auto& pieces = AddInspector<PieceOverlay>(inspection);
    panel.AddSwitch("Pattern as designed", pieces.visualizeOriginalConfiguration);
    panel.AddSwitch("Pattern as chosen", pieces.visualizeModifiedConfiguration);
    panel.AddSwitch("Footprints", AddInspector<FootprintOverlay>(inspection));
    panel.AddSwitch("Navigation blocks", AddInspector<NavBlockOverlay>(inspection));
    panel.AddSwitch("Spots of props", AddInspector<UsablePropOverlay>(inspection));
    panel.AddButtons({{"Reset pattern", [&inspection] { ResetInspectedPatterns(inspection); }},
                      {"Reset footprint", [&inspection] { ResetInspectedFootprints(inspection); }}});
}

// Both operations turn the inspected point into whole grid coordinates and then back into a
// position, so the mark sits where the grid puts that cell and not at the exact point. The
// captured references lead to scene components, which is why the buttons can run after this
// function returns.
void AddMarking(ToolPanel& panel, const Inspection& inspection, SubGridOverlay& subGrid) {
    const auto markSlot = [&] {
        // Without a point there is nothing to mark, and the press does nothing.
        if (!inspection.point) return;
        const Int3 slot = Grid3By3::GetSlotCoordinatesFromPosition(*inspection.point);
        subGrid.CreateDebugObject(Grid3By3::GetPositionFromSlotCoordinates(slot), GizmoColors::Red);
        Log::Info("Slot {}: {}", slot, NameOf(Grid3By3::GetData(slot)));
    };
    // The lambda owns `mark` and is mutable so that it can remember the mark between presses. The
    // earlier one is destroyed first, which leaves one blue mark at a time; the slot operation
    // above keeps no such reference and removes nothing.
    const auto markVoxel = [&inspection, mark = Ref<Object>()]() mutable {
        if (!inspection.point) return;
        if (mark) mark->Destroy();
        const Int3 voxel = LevelEditorComponent::VoxelCoords(*inspection.point);
        mark = LargeGridOverlay::CreateDebugObject(LevelEditorComponent::VoxelPosition(voxel), GizmoColors::Blue);
        Log::Info("Voxel {}: {}", voxel, VoxelGrid3By3::GetData(voxel)->name);
    };
    panel.AddButtons({{"Mark the slot", markSlot}, {"Mark the voxel", markVoxel}});
}

void AddWaterOperations(ToolPanel& panel) {
    using Water = SimpleMeshGenerator;
    // Looks the water up once and binds it as the object of each member function.
    // `on(&Water::ShrinkBack)` gives a callable without arguments that runs ShrinkBack on that
    // water.
    const auto on = [water = Scene::Root().GetInChildren<Water>()](void (Water::*operation)()) {
        return std::bind_front(operation, water);
    };
    panel.AddHeading("Water");
    panel.AddButton("Toggle the border", on(&Water::ToggleWaterBorder));
    panel.AddButtons(
        {{"Expand forward", on(&Water::ExpandWaterForward)}, {"Shrink forward", on(&Water::ShrinkForward)}});
    panel.AddButtons({{"Expand back", on(&Water::ExpandWaterBack)}, {"Shrink back", on(&Water::ShrinkBack)}});
    panel.AddButtons({{"Expand right", on(&Water::ExpandWaterRight)}, {"Shrink right", on(&Water::ShrinkRight)}});
    panel.AddButtons({{"Expand left", on(&Water::ExpandWaterLeft)}, {"Shrink left", on(&Water::ShrinkLeft)}});
}

}  // namespace

void BuildOverlayScene(const Workspace& workspace) {
    // Has to come first, since the functions that fill the panel search the scene for parts of the
    // game.
    BuildGameScene();
    Object& overlays = Object::Create("Overlays");
    // Added before the inspectors, because AddInspector gets it from this object.
    auto& subGrid = overlays.Add<SubGridOverlay>();
    subGrid.SetDebugInfo(SlotMarkers());
    auto& inspection = overlays.Add<Inspection>();

    ToolPanel panel("Overlays", "Click the title to fold this panel. Scroll for more.");
    AddTownOverlays(panel, subGrid);
    AddInspectors(panel, inspection);
    AddMarking(panel, inspection, subGrid);
    AddWaterOperations(panel);
    panel.AddHeading("Tables");
    panel.AddButton("Bake all tables", BakeTables);
    // The bound call keeps its own copy of the folder, so it does not depend on `workspace` after
    // the scene is built.
    panel.AddButton("Group the exported models", std::bind_front(GroupModelFiles, workspace.outputFolder));
}

}  // namespace hamletry
