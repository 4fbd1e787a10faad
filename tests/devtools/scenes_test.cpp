/*
 * Opens developer tool scenes the way the program does and checks what they show, log and do when
 * a button, key, drag or wheel turn reaches them. Most tests open one scene, find its component by
 * type with The, act through the shared hands and player, let frames pass, and then read the
 * component's fields. Frames have to pass between an action and its check, because input is queued
 * and handled during a step. One test instead starts the built program in a shell and reads its
 * exit code and its two output files.
 */
#include "app/process.h"
#include "characters/people/character_component.h"
#include "devtools/cameras/earlier_cameras.h"
#include "devtools/demos/demo_controller.h"
#include "devtools/demos/dither_by_camera_distance.h"
#include "devtools/tool_scene_test.h"
#include "devtools/trials/marching_cubes_configuration_test.h"
#include "devtools/trials/test_character_movement_system.h"
#include "devtools/trials/test_grid_generator.h"
#include "engine/files/files.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/selectable.h"
#include "interface/utilities/orbit_controller.h"
#include "player/photographer.h"
#include "world/editor/level_editor_component.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Scenes = ToolSceneTest;

/// In the right half, which the panel leaves free.
std::size_t CountColors(const Image& picture) {
    // Each colour is packed into one number without its alpha, so pixels that differ in alpha
    // alone count once. Sampling every fourth pixel both ways keeps this cheap: at 640 by 360 it
    // looks at 80 columns and 90 rows, 7,200 pixels.
    std::set<std::uint32_t> colors;
    for (int y = 0; y < picture.height; y += 4) {
        for (int x = picture.width / 2; x < picture.width; x += 4) {
            // Pixels lie row by row, so the row number is multiplied by the full width even though
            // only the right half is visited.
            const glm::uvec4 pixel = picture.pixels[y * picture.width + x];
            colors.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
        }
    }
    return colors.size();
}

// Walks through the whole list of scenes, so a scene added there is covered without a change here.
// The trace names the scene in any failure.
TEST_F(Scenes, EachOpensRunsAnswersEveryControlAndIsDrawn) {
    Screen::size = {640, 360};
    for (const ToolScene& scene : ToolScenes()) {
        SCOPED_TRACE(scene.name);
        Open(scene.name);
        player.Wait(2);
        // The controls are found and pressed by the name of their object, so two controls of one
        // scene that shared a name could not be told apart here.
        for (Selectable* control :
             Scene::Root().Find("Developer tools")->Find("List")->GetAllInChildren<Selectable>()) {
            Press(control->Owner().name);
            player.Step(5);
        }
        Renderer& renderer = player.GetPhotographer().renderer;
        // The two limits catch different failures: a picture that is nearly one flat colour, and a
        // frame in which hardly any geometry was drawn.
        EXPECT_GT(CountColors(renderer.Capture()), 200u);
        EXPECT_GT(renderer.LastPicture().triangles, 100);
        EXPECT_THAT(player.Errors(), testing::IsEmpty());
    }
}

// Files::Write returns an error code that is false on success, which is why the preparations are
// asserted to be false.
TEST(Program, ListsItsScenesAndRefusesWhatIsWrongInOneLine) {
    const TemporaryFolder folder;
    // A file that exists but holds no model, as opposed to absent.obj below, which does not exist
    // at all.
    ASSERT_FALSE(Files::Write(folder.path / "noise.fbx", "Not a model.\n"));
    // A sound triangle whose material names a picture that is not there. The model itself can be
    // parsed, so the complaint has to name gone.png.
    ASSERT_FALSE(
        Files::Write(folder.path / "bare.obj", "mtllib bare.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl m\nf 1 2 3\n"));
    ASSERT_FALSE(Files::Write(folder.path / "bare.mtl", "newmtl m\nmap_Kd gone.png\n"));
    const auto run = [&](const char* arguments) {
        // The shell starts the program inside the temporary folder, so the relative model names in
        // the cases resolve there. Both output files are emptied at each start, so they hold the
        // last run alone.
        return Process(fmt::format("env -C '{0}' '{1}/hamletry-devtools' {2} >'{0}/out' 2>'{0}/errors'",
                                   folder.path.string(), Files::ShippedFolder().string(), arguments))
            .Wait();
    };

    // Without arguments the program succeeds and prints the name of every scene.
    EXPECT_EQ(run(""), 0);
    for (const ToolScene& scene : ToolScenes())
        EXPECT_THAT(*Files::Read(folder.path / "out"), HasSubstr(std::string(scene.name)));

    const std::pair<const char*, const char*> cases[] = {
        {"moon", "no scene \"moon\""},
        {"meshes --model absent.obj", "\"absent.obj\" cannot be read"},
        {"meshes --model noise.fbx", "\"noise.fbx\" cannot be read"},
        {"meshes --model bare.obj", "gone.png"},
        {"meshes --model", "needs a path"},
        {"meshes --fast", "\"--fast\" is not understood"},
    };
    for (const auto& [arguments, complaint] : cases) {
        EXPECT_EQ(run(arguments), 1) << arguments;
        const std::string errors = *Files::Read(folder.path / "errors");
        EXPECT_THAT(errors, HasSubstr(complaint));
        // Exactly one line break means that the complaint is a single finished line, with no usage
        // text or second error after it.
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
}

// Starts each test in the level scene, with 2.5 seconds for the level and its characters to be set
// up before anything is clicked.
class TestLevel : public ToolSceneTest {
protected:
    TestLevel() {
        Open("level");
        player.Wait(2.5f);
    }

    // Goes through the test navigator's owner, since the level holds two characters and a search
    // by CharacterNavigator alone could find the other one.
    static CharacterNavigator& Walker() { return *The<TestCharacterNavigator>().Owner().Get<CharacterNavigator>(); }

    // Takes a point in the world and clicks where the main camera shows it, so the point must be
    // in view and not covered by something nearer. The steps let the pointer arrive before the
    // button goes down.
    void ClickOn(Vec3 point) {
        InputFeed::MoveMouseTo(Camera::Main()->WorldToScreenPoint(point));
        player.Step(3);
        player.Click();
    }
};

TEST_F(TestLevel, ACharacterWalksAndClimbsToEachPlaceAndSitsDown) {
    // Counting by name checks the generated level without depending on the order of its pieces: 47
    // in all.
    std::map<std::string, int> pieces;
    for (const Object* piece : The<TestGridGenerator>().levelParent->Children()) ++pieces[piece->name];
    EXPECT_EQ(pieces, (std::map<std::string, int>{{"Bench", 1}, {"Block", 16}, {"Ladder", 3}, {"Road", 27}}));
    EXPECT_EQ(PathfindingSystem::Instance->Characters.size(), 2u);
    // The other character must not get to the bench first.
    PathfindingSystem::Instance->Characters[1]->Owner().Destroy();

    // The buttons are named after their slots, so the formatted slot doubles as the name to press.
    // The path is checked at once, as its last block must be the slot, and the arrival after 15
    // seconds.
    for (const Int3 slot : {Int3(9, 5, 3), Int3(6, 2, 0), Int3(0, 2, 0)}) {
        hands.Press(fmt::format("{}", slot));
        ASSERT_FALSE(The<TestGridGenerator>().blocks.empty());
        EXPECT_EQ(The<TestGridGenerator>().blocks.back().Coordinates, slot);
        player.Wait(15);
        EXPECT_EQ(Walker().GetMyCoords(), slot);
    }
    hands.Press("Use a prop");
    // Polls after each frame and stops at the first one in which the prop is in use, so the walk
    // may take any time up to 600 frames.
    for (int frame = 0; frame < 600 && !Walker().IsUsingProp(); ++frame) player.Step();
    EXPECT_TRUE(Walker().IsUsingProp());
}

TEST_F(TestLevel, AClickChoosesTheSlotInFrontOfAFaceUnlessAToolIsInHand) {
    const auto& pointing = The<TestCharacterMovementSystem>();
    // A hair inside the face at x = 8, seen from the left. The slot before it would have z = -1,
    // as -0.5 rounds down, so no cell is chosen though the direction is still known.
    ClickOn({7.99f, 3.5f, -0.5f});
    EXPECT_EQ(pointing.direction, Dir::Left);
    EXPECT_EQ(pointing.clickedPoint, NoCell) << "That slot lies outside the grid.";

    // The top of a block at y = 2. The slot above it is (2, 2, 5), and the cube stands in its
    // middle at (2.5, 2.5, 5.5).
    ClickOn({2.5f, 2, 5.5f});
    EXPECT_EQ(pointing.direction, Dir::Up);
    EXPECT_EQ(pointing.debugCubeTransform->Position(), Vec3(2.5f, 2.5f, 5.5f));

    // Neither this click nor the next one, made with the road tool in hand, may replace the chosen
    // slot. The character therefore still walks to (2, 2, 5) and not to (0, 2, 2).
    ClickOn({4, 9, 3});
    LevelEditorComponent::SetCurrentVoxelOperation(VoxelOperation::Road);
    ClickOn({0.5f, 2, 2.5f});
    hands.Press("Go to the red cube");
    player.Wait(8);
    EXPECT_EQ(Walker().GetMyCoords(), Int3(2, 2, 5));

    // The halves of x and z are dropped, while a height of 1.5 gives slot 2.
    The<TestCharacterNavigator>().Destination = {0.5f, 1.5f, 2.5f};
    EXPECT_EQ(The<TestCharacterNavigator>().DestinationSlot(), Int3(0, 2, 2));
}

TEST_F(Scenes, TheCornerTestShowsAnElementTurnedAndMirroredToFitTheCase) {
    Open("corners");
    auto& test = The<Test_MarchingCubesConfigurationTest>();
    // Sets all eight corners from a string of zeros and ones, has the scene rebuild its probe with
    // Space, and returns the pieces now under it. The log is emptied just before the key, so it
    // holds the lines of this rebuild alone.
    const auto show = [&](std::string_view configuration) {
        for (int corner = 0; corner < 8; ++corner) test.SetCorner(corner, configuration[corner] == '1');
        logged.clear();
        hands.Tap(Key::Space);
        return test.probe->Children();
    };

    // An element without any symmetry, whose markers stand in the corners that it fills.
    const std::string shape = "00110101";
    // Markers go to corners 2, 3, 5 and 7, the ones in the string. Whatever turning or mirroring
    // the scene applies to the piece can then be read back from where they end up.
    const Template markers("Markers", [&](Object& piece) {
        for (int corner = 0; corner < 8; ++corner)
            if (shape[corner] == '1') piece.AddChild("Marker", MarchingCube::GetDirectionToCorner(corner));
    });
    const auto table = std::make_shared<LookUpTable>(std::vector<LookUpElement>{{{markers}, shape}});
    // Solutions have to be worked out before the table is handed to the scene, which looks its
    // cases up there.
    table->CalculateSolutions();
    test.marchingCubeLookupTable = table;

    for (const ElementTransformed& turned : table->lookUpElementsSource[0].getAllTransformations()) {
        const auto pieces = show(turned.configuration);
        ASSERT_EQ(pieces.size(), 1u);
        std::string filled(8, '0');
        for (const Object* marker : pieces[0]->Children()) {
            const Vec3 at = marker->Position() - test.probe->Position();
            // Rebuilds the corner number from the marker's side of the probe: 4 for positive x, 2
            // for negative y, 1 for negative z. A marker at right, below and in front along
            // positive z gives 4 + 2 + 0 = 6. The signs must match MarchingCube's numbering of
            // corners.
            filled[4 * (at.x > 0) + 2 * (at.y < 0) + (at.z < 0)] = '1';
        }
        EXPECT_EQ(filled, turned.configuration);
        EXPECT_THAT(logged, ElementsAre("1", "2", "3", "4", "5", "6"));
    }
    // Turning and mirroring keep the number of filled corners, so an element with four can never
    // stand for a case with one.
    EXPECT_TRUE(show("10000000").empty()) << "No way to draw it.";
    EXPECT_TRUE(show("00000000").empty()) << "Its one way is empty.";
}

TEST_F(Scenes, TheLineUpSinglesOutOneCharacterAndSpreadsInRowsOfFive) {
    Open("lineup");
    const auto figures = The<DemoController>().Owner().Children();
    // Guards the indices 4 and 5 used below: the end of the first row and the start of the second.
    ASSERT_GT(figures.size(), 5u);
    for (const Object* figure : figures) EXPECT_EQ(figure->Get<MeshRenderer>()->IsEnabled(), figure == figures[0]);

    hands.Press("Spread out");
    // Five figures span x from 3.2 down to -3.2, and the sixth starts again at -3.2 with z moved
    // on by 3.
    EXPECT_LT(glm::distance(figures[4]->Position(), {3.2f, 0, -5}), 1e-5f);
    EXPECT_LT(glm::distance(figures[5]->Position(), {-3.2f, 0, -2}), 1e-5f);
}

TEST_F(Scenes, TheDitherShowsMoreOfAMeshTheFartherItIs) {
    Open("lineup");
    auto& dither = The<DitherByCameraDistance>();
    dither.MinDistance = 0.25f;
    dither.MaxDistance = 1.25f;
    // From 250 to 500 the share grows by 0.25. Going on at that rate it would pass 1 well before
    // 2000, so the last case checks that it stops at the whole mesh.
    for (const auto& [distance, share] : {std::pair{250.f, 0.5f}, {500.f, 0.75f}, {2000.f, 1.f}}) {
        player.HoldCamera(dither.Owner().Position() + distance * Axis::Up, Vec3(0));
        player.Step();
        const auto& pixels = dither.Owner().Get<MeshRenderer>()->GetMaterial().texture->pixels;
        // Holes are pixels with zero alpha. The comparison is exact: of 64 pixels, a share of 0.75
        // would need 48 to remain.
        EXPECT_EQ(std::ranges::count_if(pixels, [](auto pixel) { return pixel.a > 0; }), share * pixels.size());
    }
}

TEST_F(Scenes, TheEarlierCamerasFramePanAndZoom) {
    Open("cameras");
    // Long enough for the smoothed movement to come within 0.01 of its goal.
    player.Wait(8);
    const auto& framing = The<MultiTargetCameraMovement>();
    const Bounds tiles = TilePlacementSystem::TileBounds();
    // The number is added to each axis, so the goal lies 1.5 from the centre along x, y and z
    // alike.
    EXPECT_LT(glm::distance(framing.cameraMoveTransform->Position(), tiles.Center() + 1.5f), 0.01f);
    // The camera backs off with the diagonal of the tiles: a diagonal of 55 would give -20 - 60 =
    // -80.
    EXPECT_NEAR(framing.cameraZoomTransform->LocalPosition().z, -20 - 120 * glm::length(tiles.Size()) / 110, 0.01f);

    const auto& panning = The<CameraPanMovement>();
    Drag(MouseButton::Right, {700, 300}, {900, 300});
    player.Wait(2);
    // The point grabbed at the start must have followed the pointer to x = 900. It is checked with
    // the button still down, because Drag does not release it.
    EXPECT_NEAR(Camera::Main()->WorldToScreenPoint(panning.panStartPosition).x, 900, 10);
    InputFeed::Release(MouseButton::Right);

    const auto& zoom = The<CameraZoomOld>();
    const auto turnWheel = [&](float notches) {
        InputFeed::TurnWheel(notches);
        player.Wait(2);
    };
    // Far more notches than the range holds, so the zoom must stop at its limit.
    turnWheel(50);
    EXPECT_NEAR(zoom.highlightsCameraComponent->fieldOfView, zoom.minFOV, 0.01f);
    hands.Press("Zoom by distance");
    turnWheel(-50);
    EXPECT_NEAR(zoom.physicalZoomTransform->LocalPosition().z, zoom.minPhysicalZoomPosition, 0.01f);
    EXPECT_LT(glm::distance(zoom.highlightsCameraComponent->Owner().Position(), Camera::Main()->Owner().Position()),
              0.01f);

    // While the menu state is entered the wheel must not zoom. The step was left at 0 by the turn
    // before, so any notch that got through would show.
    zoom.menuActivation_State->EnterState();
    turnWheel(50);
    zoom.menuActivation_State->ExitState();
    EXPECT_EQ(zoom.currentZoomStep, 0);
}

TEST_F(Scenes, ADragTurnsTheOrbitCameraUnlessItBeginsOnThePanel) {
    Open("orbit");
    // A reference, so it follows the component through both drags, while the next line keeps a
    // copy to compare with.
    const Vec2& angles = The<OrbitController>().targetOrbitSphereCoordinates;
    const Vec2 first = angles;
    // Starts at the left edge, on the panel, and ends well outside it: where the press began
    // decides, not where the pointer goes.
    Drag(MouseButton::Left, {20, 560}, {600, 560});
    InputFeed::Release(MouseButton::Left);
    player.Step(3);
    EXPECT_EQ(angles, first);
    Drag(MouseButton::Left, {700, 300}, {900, 300});
    // A drag of 200 pixels turns by about 60, or 0.3 a pixel. The wide tolerance allows for
    // smoothing and frame timing.
    EXPECT_NEAR(angles.x - first.x, 60, 10);
}

}  // namespace

}  // namespace hamletry
