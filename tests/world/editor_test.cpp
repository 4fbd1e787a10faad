/*
 * Plays edits in a real town and checks what the level editor, the tile placement system and the
 * face marker make of them. Input comes as scenario commands, as clicks on a voxel's face or on a
 * pixel, or as direct calls to the editor. The results are read from the tile map, from the
 * editor's events and from the meshes. Tile changes show in the map at once, while the operations
 * that follow from them are queued and run frame by frame, so some tests step frames before they
 * look.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include "addons/walls/decoration_wall_group.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "support/town_test.h"
#include "world/editor/level_editor_component.h"
#include "world/effects/highlight_object.h"
#include "world/tiles/random_building_generator.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Tiles = TilePlacementSystem;

class Editor : public TownTest {
protected:
    // The base class has opened the town by the time this is initialised, so the instance is there
    // to be bound.
    LevelEditorComponent& editor = *LevelEditorComponent::Instance;
};

TEST_F(Editor, AClickBuildsInFrontOfAnyFaceAndARightClickRemovesBehindIt) {
    Play("fill 8 3 8 8 3 8");
    const Int3 middle(8, 3, 8);
    for (const Int3 face : {Dir::Up, Dir::Down, Dir::Forward, Dir::Back, Dir::Right, Dir::Left}) {
        player.Click({middle, face, {1, -1}});
        EXPECT_TRUE(Tiles::TileExists(middle + face)) << testing::PrintToString(face);
        // Clicks the same face of the new voxel, so what goes is the voxel just built, and the
        // next face starts again from the middle one alone.
        player.Click({middle + face, face}, Player::Button::Right);
        EXPECT_EQ(Tiles::TileCount(), 1);
    }
}

TEST_F(Editor, ATapThroughTheScreenBuildsOnTheFaceUnderThePointer) {
    for (const char* device : {"pc", "mobile"}) {
        Play(fmt::format("device {}\nnew\nfill 10 0 10 12 0 12\nview 0 50 30 11 0 11", device));
        // Kept to show at the end that neither tap was taken for a drag of the camera.
        const Vec3 eye = Camera::Main()->Owner().Position();
        // The top of the quay's corner voxel.
        const Vec2 point = Player::PixelOf(LevelEditorComponent::VoxelPosition({12, 0, 10}) + Vec3(0, 1.5f, 0));
        const std::string pixel = fmt::format("{} {}", point.x, point.y);
        Play("tap " + pixel);
        // The quay has 3 x 3 voxels, and the tap adds the tenth.
        EXPECT_EQ(Tiles::TileCount(), 10) << device;
        EXPECT_TRUE(Tiles::TileExists({12, 1, 10})) << device;
        // The new voxel now stands over the point that was tapped, so the same pixel hits it and
        // it goes again.
        Play("rtap " + pixel);
        EXPECT_EQ(Tiles::TileCount(), 9) << device;
        EXPECT_LT(glm::distance(Camera::Main()->Owner().Position(), eye), 1e-3f) << device;
    }
}

TEST_F(Editor, ATapOnASpireOrARoofBuildsOnTheTopUnderIt) {
    Play(
        "tool stone\nfill 12 0 12 20 0 20\ntool random2\nfill 16 1 16 16 3 16\ntool large1\nfill 13 1 13 14 1 13\n"
        "view 0 15 45 16 2 16\nwait 2");
    const auto built = [&](const std::string& tool, Vec3 point) {
        std::vector<Int3> requested;
        // Listens only for the length of one call, so each result holds just the voxels that its
        // own tap asked for.
        const Subscription listening =
            editor.OnAddVoxelEvent.Subscribe([&](Int3 voxel) { requested.push_back(voxel); });
        const Vec2 pixel = Player::PixelOf(point);
        Play(fmt::format("tool {}\ntap {} {}\nwait 1", tool, pixel.x, pixel.y));
        return requested;
    };
    // The middle of the empty voxel above the top tile, which is the space that a roof or spire
    // stands in.
    const auto roofOf = [](Int3 top) { return LevelEditorComponent::VoxelPosition(top + Dir::Up); };
    EXPECT_THAT(built("random2", roofOf({16, 3, 16})), ElementsAre(Int3(16, 4, 16))) << "the middle of the spire";
    EXPECT_THAT(built("large1", roofOf({14, 1, 13})), ElementsAre(Int3(14, 2, 13))) << "the middle of the roof";
    // The tap before raised the house to y = 2, so its roof is now in voxel (14, 3, 13). The
    // offset of -1.45 lies just inside the front of that voxel, which reaches 1.5 from its middle.
    EXPECT_THAT(built("large1", roofOf({14, 2, 13}) + Vec3(0, -0.6f, -1.45f)), ElementsAre(Int3(14, 3, 13)))
        << "the gable in front of the roof";
    // Where the spire leaves its voxel open, the tap goes on past it to the water.
    Play("view 0 35 45 16 4 16");
    // The first tap raised the spire's tower to y = 4. An offset of 1.4 along all three axes
    // points into an upper corner of the voxel above, beside the spire.
    const auto past = built("random2", roofOf({16, 4, 16}) + Vec3(1.4f, 1.4f, -1.4f));
    ASSERT_THAT(past, SizeIs(1));
    EXPECT_EQ(past.front().y, 0);
    // 81 of the quay, 3 of the tower and 2 of the house, and one more for each of the four taps.
    EXPECT_EQ(Tiles::TileCount(), 90);
}

TEST_F(Editor, ATapOnWhatStandsOutOfASideBuildsInFrontOfThatSide) {
    Play("tool stone\nfill 12 0 12 20 0 20\nview 30 30 40 15 1 15\nwait 1");
    const Int3 quay(20, 0, 14);
    const DecorationWallGroup* group = nullptr;
    for (const auto* each : Scene::Root().GetAllInChildren<DecorationWallGroup>())
        if (each->myCoords == quay) group = each;
    ASSERT_TRUE(group);
    const Vec3 eye = Camera::Main()->Owner().Position();
    const MeshPtr picking = editor.PickingMesh();
    // Clear of the buttons, and with nothing of the picking mesh before it.
    const auto inSight = [&](Vec3 point) {
        if (!Rect{{100, 200}, {1080, 400}}.Contains(Camera::Main()->WorldToScreenPoint(point))) return false;
        // The point is hidden if any triangle is hit nearer to the eye than it. The direction has
        // length 1, so the distance of the hit can be compared with that between the points.
        for (std::size_t i = 0; i + 2 < picking->indices.size(); i += 3) {
            Vec2 where;
            float distance = 0;
            const auto corner = [&](int k) { return picking->vertices[picking->indices[i + k]].position; };
            if (glm::intersectRayTriangle(eye, glm::normalize(point - eye), corner(0), corner(1), corner(2), where,
                                          distance) &&
                distance < glm::distance(eye, point))
                return false;
        }
        return true;
    };
    // The middle of a triangle of the piece of the quay's right side, wholly where wanted, that faces the camera in
    // sight.
    const auto onThePiece = [&](const std::function<bool(Vec3)>& wanted) -> Vec3 {
        for (const auto* renderer :
             group->SideFacing(Dir::Right)->GetDecorationObject()->GetAllInChildren<MeshRenderer>()) {
            const Mesh& mesh = *renderer->GetMesh();
            for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                Vec3 corners[3];
                // Taken into world space, as the eye and the wanted region are given there.
                for (int k = 0; k < 3; ++k)
                    corners[k] = renderer->Owner().TransformPoint(mesh.vertices[mesh.indices[i + k]].position);
                const Vec3 middle = (corners[0] + corners[1] + corners[2]) / 3.f;
                const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
                // The normal follows from the order of the corners, and a positive product with
                // the way to the eye means that the triangle faces the camera. The normal's length
                // is twice the area, so slivers of 0.005 or less are passed over.
                if (std::ranges::all_of(corners, wanted) && glm::dot(normal, eye - middle) > 0 &&
                    glm::length(normal) > 0.01f && inSight(middle))
                    return middle;
            }
        }
        throw std::runtime_error("the quay's side has no such part");
    };
    // A boat at its berth, say.
    const float face = LevelEditorComponent::VoxelPosition(quay).x + 1.5f;
    // All three corners must stand out by more than 0.3, so the tap cannot land on the flat wall.
    const Vec2 pixel = Player::PixelOf(onThePiece([&](Vec3 point) { return point.x > face + 0.3f; }));
    Play(fmt::format("tap {} {}", pixel.x, pixel.y));
    EXPECT_TRUE(Tiles::TileExists(quay + Dir::Right));
    // The 81 of the quay and the new one.
    EXPECT_EQ(Tiles::TileCount(), 82);
}

TEST_F(Editor, AHouseClickedOnTheWaterLaysAQuay) {
    // The first click goes to the water and leaves stone there, although a house is the chosen
    // tool. The second, on top of that stone, builds the house.
    Play("tool large1 \n click 4 -1 5 up \n click 4 0 5 up");
    EXPECT_EQ(Tiles::GetTileType({4, 0, 5}), TileType::Stone);
    EXPECT_EQ(Tiles::GetTileType({4, 1, 5}), TileType::LargeBuilding_Style1);
    // The bounds are voxel coordinates times 3: (4, 0, 5) gives (12, 0, 15) and (4, 1, 5) gives
    // (12, 3, 15).
    EXPECT_EQ(Tiles::TileBounds(), (Bounds{{12, 0, 15}, {12, 3, 15}}));
}

TEST_F(Editor, NothingIsBuiltBeyondTheEditableAreaOrWithAnotherTool) {
    // The two clicks aim at x = -1 and at y = 15.
    Play("fill 0 14 0 0 14 0 \n click 0 14 0 left \n click 0 14 0 up");
    EXPECT_TRUE(editor.mouseFaceHighlighter.crossModel->IsActive());
    // With the ladder chosen, neither button changes a tile, so even the right click on the one
    // voxel that exists leaves it.
    Play("rightclick 5 -1 5 up \n tool ladder \n click 5 -1 5 up \n rightclick 0 14 0 up");
    EXPECT_EQ(Tiles::TileCount(), 1);
}

TEST_F(Editor, TheFaceMarkerOffersEveryFaceInReachWhateverAClickWouldDoThere) {
    const MouseFaceHighlighter& marker = editor.mouseFaceHighlighter;
    // Both must be active for the marker to be offering a face.
    const auto offers = [&] { return marker.highlightToFaceRotator->IsActive() && marker.normalModel->IsActive(); };
    Play("fill 4 0 4 6 0 6\n tool large1\n fill 5 1 5 5 1 5\n fill 0 14 0 0 14 0\n tool door\n click 5 1 5 back");
    const struct {
        const char* choice;
        const char* hover;
        bool offered;
    } cases[] = {
        {"", "5 1 5 back", true},  // a side that holds a door already
        {"", "5 1 5 up", true},    // a top, where no door goes
        {"", "0 14 0 up", false},  // beyond the editable area
        {"tool stone\n mode remove", "5 1 5 left", true},
        {"tool stone\n mode erase", "5 1 5 left", true},
        {"tool stone\n mode remove", "0 14 0 up", false},
    };
    for (const auto& [choice, hover, offered] : cases) {
        // An empty choice keeps the tool from the setup, the door. Hovering builds nothing, so all
        // cases see the same town.
        Play(fmt::format("{}\n hover {}", choice, hover));
        EXPECT_EQ(offers(), offered) << choice << " " << hover;
        EXPECT_EQ(marker.crossModel->IsActive(), !offered) << choice << " " << hover;
    }
}

TEST_F(Editor, TheFaceMarkerTellsRemovingFromBuildingByItsColour) {
    const MouseFaceHighlighter& marker = editor.mouseFaceHighlighter;
    const auto colour = [&] {
        return marker.voxelHighlightModel->Get<HighlightObject>()->meshes.at(0)->GetMaterial().baseColor;
    };
    Play("fill 4 0 4 6 0 6\n hover 5 0 5 left");
    const Color building = colour();
    for (const char* mode : {"remove", "erase"}) {
        Play(fmt::format("mode {}\n hover 5 0 5 left", mode));
        EXPECT_NE(colour(), building) << mode;
    }
    Play("mode place\n hover 5 0 5 left");
    // Going back to placing must restore the very same colour, so the changes above came from the
    // mode and not from hovering again.
    EXPECT_EQ(colour(), building);
}

TEST_F(Editor, WithoutHangingTilesAColumnFillsUpwardAndEmptiesDownward) {
    Play("fill 8 2 8 8 2 8");
    // Set only after the fill, which could otherwise not be counted on to leave a lone voxel
    // hanging at y = 2.
    editor.dontAllowHangingObjects = true;
    std::vector<int> heights;
    // One list serves both events, so it shows the order across adding and removing.
    const auto note = [&](Int3 voxel) { heights.push_back(voxel.y); };
    const Subscription added = editor.OnAddVoxelEvent.Subscribe(note),
                       removed = editor.OnRemoveVoxelEvent.Subscribe(note);
    Play("click 8 2 8 right \n rightclick 9 1 8 right");
    // The click asks for (9, 2, 8), and the column is filled from the ground: 0, 1, 2. Removing y
    // = 1 would leave y = 2 hanging, so 2 goes first and then 1, while 0 stays.
    EXPECT_THAT(heights, ElementsAre(0, 1, 2, 2, 1));
}

TEST_F(Editor, AVoxelThatNoGeneratorAcceptsStaysEmpty) {
    Tiles::Instance->tileGeneratorsArray[0]->placementRules.canBePlacedOnGround = false;
    Play("click 4 -1 5 up \n wait 0.1");
    EXPECT_EQ(Tiles::TileCount(), 0);
    // Shows that the click did reach the editor, so the town is empty because the voxel was
    // refused and not because the click missed.
    EXPECT_EQ(editor.CurrentFaceData.value().voxelCoordinate, Int3(4, -1, 5));
}

TEST_F(Editor, OneOperationRunsEachFrameAndTheQueueEndsOnce) {
    int completed = 0, queueEnds = 0;
    const Subscription each = Tiles::OnTilePlaceOperationCompleteEvent.Subscribe([&](Int3, TileType) { ++completed; });
    const Subscription end = Tiles::OnTileOperationQueueCompleteEvent.Subscribe([&] { ++queueEnds; });
    for (int x = 0; x < 5; ++x) editor.SetTileContents({x, 0, 0}, true);
    // No frame has run yet, but all five tiles are already in the map.
    EXPECT_EQ(Tiles::TileCount(), 5);
    player.Step(4);
    // Four frames have finished four of the five operations, so the queue must not have reported
    // its end.
    EXPECT_EQ(std::pair(completed, queueEnds), std::pair(4, 0));
    player.Step(4);
    // Only one operation was left for these four frames. The idle ones must not report the end
    // again.
    EXPECT_EQ(std::pair(completed, queueEnds), std::pair(5, 1));
}

TEST_F(Editor, EachRunOfRandomTilesIsOneBuildingInWhateverOrderItIsQueued) {
    Play("tool random1");
    // A fixed seed, so a round that fails can be played again.
    RandomStream dice(5);
    for (int round = 0; round < 60; ++round) {
        // Several edits are queued before any runs, and they may hit the same voxel more than
        // once.
        for (int edit = dice.Range(1, 6); edit > 0; --edit)
            editor.SetTileContents({8, dice.Range(1, 7), 8}, dice.Chance(0.6f));
        player.RunUntilQueueIsEmpty();

        // Both map the lowest voxel of a building to its height. Tiles at y = 1, 2 and 4 give runs
        // of {1: 2, 4: 1}. All edits are in one column, so y is enough of a key.
        std::map<int, int> runs, buildings;
        for (int y = 1, base = 1; y < 7; ++y) {
            if (Tiles::TileExists({8, y, 8}))
                ++runs[base];
            else
                base = y + 1;
        }
        for (const auto& generator : Tiles::Instance->tileGeneratorsArray)
            if (const auto* random = dynamic_cast<RandomBuildingGenerator*>(generator.Get()))
                for (const auto& [base, building] : random->placedBuildingsDict)
                    buildings[base.y] = building->GetHeight();
        // Equality also catches a run split between two buildings, and a building left where no
        // tile is.
        ASSERT_EQ(buildings, runs) << "round " << round;
    }
}

TEST(EditorRotation, OnlyRightAnglesAreNormalised) {
    // Whole turns are added or taken away until the angle is in range: 450 - 360 = 90, and -450 +
    // 720 = 270.
    for (const auto& [given, normal] : {std::pair(450, 90), {-450, 270}, {-90, 270}, {-360, 0}})
        EXPECT_EQ(LevelEditorComponent::GetNormalizedRotation(given), normal);
    EXPECT_THROW(LevelEditorComponent::GetNormalizedRotation(45), std::invalid_argument);
}

TEST_F(Editor, ThePickingMeshAfterEachEditIsTheOneMadeAfresh) {
    Play("tool stone\nfill 4 0 4 9 0 9\ntool random1\nfill 5 1 5 8 4 6");
    // The edits build on one another, so the kept mesh carries whatever an earlier update got
    // wrong into the later comparisons.
    const char* edits[] = {"clear 6 4 5 6 4 5", "clear 5 1 5 5 2 5", "fill 9 1 9 9 3 9",
                           "clear 7 1 6 8 4 6", "fill 6 4 5 6 4 5",  "clear 4 0 4 4 0 9"};
    const auto sameMesh = [](const Mesh& a, const Mesh& b) {
        // Compared exactly and in order, so the same surface with its triangles in another order
        // would not pass.
        if (a.indices != b.indices || a.vertices.size() != b.vertices.size()) return false;
        for (std::size_t i = 0; i < a.vertices.size(); ++i)
            if (a.vertices[i].position != b.vertices[i].position || a.vertices[i].normal != b.vertices[i].normal)
                return false;
        return true;
    };
    for (const char* edit : edits) {
        Play(edit);
        const MeshPtr kept = editor.PickingMesh();
        VoxelMesher fresh;
        const VoxelGrid& grid = *LevelEditorComponent::VoxelGridStatic;
        fresh.CreateMeshedVoxels(grid, LevelEditorComponent::TileSize, {}, {}, editor.Owner(), editor.voxelGridLayer,
                                 Int3(0), grid.Dimensions() - Dir::Up);
        std::shared_ptr<Mesh> made = fresh.WholeMesh();
        // The fresh mesh is relative to its temporary object, while the kept one is compared in
        // world space.
        for (Vertex& vertex : made->vertices)
            vertex.position = fresh.TempMeshInstance()->TransformPoint(vertex.position);
        EXPECT_TRUE(sameMesh(*kept, *made)) << edit;
        // Clears away what this mesher made before the next edit is played.
        fresh.DestroyMeshedVoxels();
    }
}

}  // namespace
}  // namespace hamletry
