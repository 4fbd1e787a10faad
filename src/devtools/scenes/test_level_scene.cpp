/*
 * Builds a small level in which one character obeys the panel and others walk by themselves.
 * AddGenerator hands the generator templates for blocks, ladders, roads and characters, and
 * CreateDebugLevel makes the level from them. The level editor, which needs the camera and router,
 * gets a copy of the blocks in its voxel grid once it is awake. After that one walker is picked
 * out, and the panel's orders, the traced path and the red cube are all tied to it.
 */
#include "characters/doors/doorstep.h"
#include "characters/people/character_component.h"
#include "characters/steering/character_manual_navigator.h"
#include "content/kit/kit.h"
#include "content/links/ladder_models.h"
#include "content/links/link_kit.h"
#include "content/navigation/usable_kit.h"
#include "content/people/people.h"
#include "content/people/townsfolk.h"
#include "content/props/prop_models.h"
#include "content/roads/road_models.h"
#include "content/town/face_marker.h"
#include "devtools/overlays/grid_overlays.h"
#include "devtools/overlays/navigation_overlays.h"
#include "devtools/scenes/stage.h"
#include "devtools/scenes/tool_panel.h"
#include "devtools/scenes/tool_scenes.h"
#include "devtools/trials/test_character_movement_system.h"
#include "devtools/trials/test_grid_generator.h"
#include "world/editor/editor_input_controller.h"

namespace hamletry {
namespace {

/// The level's blocks are centred on the slots 0, 3, 6, ..., so its voxels begin one slot before the origin.
const Vec3 VoxelOrigin{-1};

/// From a template's origin to the middle of its slot.
Object& Middle(Object& piece) { return piece.AddChild("Middle", Vec3(0.5f)); }

// The mesh is static, so it is built for the first block and shared by the later ones. It reaches
// 1.5 to each side of its middle slot and so fills three slots each way.
void BuildBlock(Object& piece) {
    static const MeshPtr mesh =
        Slab(Vec3(-1.5f), Vec3(1.5f), Palette::QuayStone, 0.05f).Painted(Axis::Up, Palette::Turf).Build();
    Object& middle = Middle(piece);
    Show(middle, mesh);
    AddTileBlocks(middle);
}

/// Three slots high, against a wall that lies a turn of `yaw` from the back.
Template Ladder(float yaw, SlotData kind) {
    using namespace LadderModels;
    const MeshPtr mesh = BuildOnSlotFloor(Length().Repeated(3, Axis::Up).At(Axis::Down) + GrabRails().At(Axis::Up));
    // Captures by value, because the template is used after this function has returned and must
    // keep the mesh, yaw and kind itself.
    return {"Ladder", [=](Object& piece) {
                Object& middle = Middle(piece).SetLocalRotation(Yaw(yaw));
                Show(middle, mesh, 0);
                const Vec3 feet{0, 0, RungZ + 0.3f};
                // One walkway lies a slot below the middle and takes all ways. The loop adds one
                // for each of the ladder's three slots, at heights 0, 1 and 2, and those take only
                // the way back.
                AddWalkway(middle, Axis::Down, {Ways::All(), kind, feet, -1});
                for (const float height : {0.f, 1.f, 2.f})
                    AddWalkway(middle, height * Axis::Up, {WaysAcross({Dir::Back}), kind, feet, 1});
            }};
}

void BuildRoad(Object& piece) {
    static const MeshPtr mesh = BuildOnSlotFloor(RoadModels::Paving({true, true, true, true}, 1));
    Show(Middle(piece), mesh);
}

/// The generator places people half a slot below their floor.
void BuildCharacter(Object& home) {
    // Counted before the new person exists, so the first gets entry 0 of the townsfolk, the second
    // entry 1, and the remainder starts the list again when it runs out.
    const std::size_t present = Scene::Root().GetAllInChildren<CharacterComponent>().size();
    // The level's own blocks register later, and somebody who starts without floor is put elsewhere.
    Object& spawnPoint = home.AddChild("Spawn point", {0.5f, 0.501f, 0.5f});
    spawnPoint.Add<Doorstep>();
    Object& person = Townsfolk().at(present % Townsfolk().size()).Instantiate(&home);
    // The person and the spawn point are both children of `home`, so the local position can be
    // copied as it is.
    person.SetLocalPosition(spawnPoint.LocalPosition());
    // Each character gets a spawn point of its own, made just above.
    person.Get<CharacterNavigator>()->MySpawnPoint = spawnPoint;
    person.Add<TestCharacterNavigator>();
    person.Add<CharacterNavigationDebug>();
}

void AddBench(Object& level) {
    Object& bench = level.AddChild("Bench", {1.5f, 2, 4.5f}).SetLocalRotation(Yaw(180));
    Show(bench, PropModels::Bench().Build());
    AddObstacle(bench, 0.5f * Axis::Up);
    MakeUsable(bench, Vec3(0), {{Pastime::Sit, Axis::Forward, Vec3(0)}});
}

/// The editor is only there to find the face under the cursor.
LevelEditorComponent& AddEditor(KestroneInputs& router, Camera& camera) {
    Object& object = Object::Create("Editor").SetPosition(VoxelOrigin);
    auto& editor = object.Add<LevelEditorComponent>();
    // Voxels are three slots wide, so 4 by 3 by 3 of them cover 12 by 9 by 9 slots. From the
    // origin at -1 they reach from -1 to 11 along x.
    editor.voxelGrid = std::make_shared<VoxelGrid>(Int3(4, 3, 3));
    editor.tileSize = Vec3(3);
    editor.mouseFaceHighlighter = BuildFaceMarker(object);
    auto& input = object.Add<EditorInputController>();
    input.editor = editor;
    input.input = router;
    input.mainCamera = camera;
    return editor;
}

TestGridGenerator& AddGenerator() {
    Object& object = Object::Create("Test grid");
    auto& generator = object.Add<TestGridGenerator>();
    generator.pathfindingSystem = object.Add<PathfindingSystem>();
    generator.levelParent = Object::Create("Level");
    // The name matters: BuildTestLevelScene finds the blocks by "Block" when it fills the editor's
    // grid.
    generator.blockTemplate = Template("Block", BuildBlock);
    generator.rightLadderTemplate = Ladder(270, SlotData::Ladder_Left);
    generator.forwardLadderTemplate = Ladder(180, SlotData::Ladder_Back);
    generator.roadTemplate = Template("Road", BuildRoad);
    generator.characterTemplate = Template("Character", BuildCharacter);
    // The panel's "Add a character" button reads this at each press.
    generator.spawnPoint = {1, 1.5f, 7};
    object.Add<TestPathfindingVisualisation>();
    object.Add<GraphOverlay>();
    return generator;
}

void AddOrders(ToolPanel& panel, TestCharacterNavigator& walker, TestGridGenerator& generator) {
    using Walker = TestCharacterNavigator;
    // Wraps an order so that its path is traced as well. The order runs first, and only then is
    // the walker asked for its destination slot, so the trace follows the new goal. `order` is
    // copied into the inner lambda, which outlives this call.
    const auto traced = [&](void (Walker::*order)()) {
        return [&walker, &generator, order] {
            (walker.*order)();
            generator.TracePathTo(walker.DestinationSlot());
        };
    };
    panel.AddButton("Go to the red cube", traced(&Walker::MoveToPoint));
    panel.AddButtons({{"(0, 2, 0)", traced(&Walker::MovetoZeroTwoZero)},
                      {"(6, 2, 0)", traced(&Walker::MovetoSixTwoZero)},
                      {"(9, 5, 3)", traced(&Walker::MoveToNineFiveThree)}});
    // These two run without a trace.
    panel.AddButtons({{"Stroll", [&walker] { walker.MoveToPointRandom(); }},
                      {"Use a prop", [&walker] { walker.InteractWithProp(); }}});
    panel.AddButton("Add a character", [&generator] { generator.CreateCharacter(generator.spawnPoint); });
}

}  // namespace

void BuildTestLevelScene(const Workspace&) {
    KestroneInputs& router = AddToolControls();
    LevelEditorComponent& editor = AddEditor(router, AddOrbitCamera(router, {{5, 1, 3.5f}, 24, {40, 32}}));
    AddPlatform({5, -1, 3.5f}, 9);
    // The templates must all be set before CreateDebugLevel uses them, and the level must exist
    // before the bench is placed in it.
    TestGridGenerator& generator = AddGenerator();
    generator.CreateDebugLevel();
    AddBench(*generator.levelParent);
    // The editor empties its grid and takes up the voxel tool when it wakes.
    editor.Invoke(0, [&editor, &level = *generator.levelParent] {
        LevelEditorComponent::SetCurrentVoxelOperation(VoxelOperation::None);
        // Blocks stand on slots that are multiples of three, so dividing gives the voxel: slot 3
        // becomes voxel 1, which spans 2 to 5 and has that slot in its middle. Pieces with another
        // name are passed over.
        for (const Object* piece : level.Children())
            if (piece->name == "Block") editor.SetTileContents(piece->Position() / 3.f, true);
    });

    // Takes the first one found, which means that CreateDebugLevel must already have made a
    // character. Characters added later carry the same component, but the buttons stay with this
    // one.
    auto& walker = *Scene::Root().GetInChildren<TestCharacterNavigator>();
    // The steering tool's part of it would let it stroll like the others.
    walker.Owner().Get<CharacterManualNavigator>()->SetEnabled(false);
    // The lowest corner of a slot. The cube below is placed half a unit further along each axis,
    // at (3.5, 2.5, 3.5), the slot's middle.
    walker.Destination = {3, 2, 3};
    generator.askingCharacter = walker.Owner().Get<CharacterComponent>();
    auto& pointing = Object::Create("Pointing").Add<TestCharacterMovementSystem>();
    // The pointing component is given both the walker and the cube that marks its destination.
    pointing.testCharacterNavigator = walker;
    pointing.debugCubeTransform = CreateCube(walker.Destination + 0.5f, 0.4f, GizmoColors::Red);

    ToolPanel panel("Test level",
                    "One character takes orders and the others stroll. Click a slot to move the red cube.");
    AddOrders(panel, walker, generator);
    panel.AddSwitch("Registered blocks", generator.pathfindingSystem->showRegisteredBlocksDebug);
}

}  // namespace hamletry
