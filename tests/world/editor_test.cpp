#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/town_test.h"
#include "world/editor/level_editor_component.h"
#include "world/tiles/random_building_generator.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

using testing::ElementsAre;
using Tiles = TilePlacementSystem;

class Editor : public TownTest {
protected:
    LevelEditorComponent& editor = *LevelEditorComponent::Instance;
};

TEST_F(Editor, AClickBuildsInFrontOfAnyFaceAndARightClickRemovesBehindIt) {
    Play("fill 8 3 8 8 3 8");
    const Int3 middle(8, 3, 8);
    for (const Int3 face : {Dir::Up, Dir::Down, Dir::Forward, Dir::Back, Dir::Right, Dir::Left}) {
        player.Click({middle, face, {1, -1}});
        EXPECT_TRUE(Tiles::TileExists(middle + face)) << testing::PrintToString(face);
        player.Click({middle + face, face}, Player::Button::Right);
        EXPECT_EQ(Tiles::TileCount(), 1);
    }
}

TEST_F(Editor, ATapThroughTheScreenBuildsOnTheFaceUnderThePointer) {
    for (const char* device : {"pc", "mobile"}) {
        Play(fmt::format("device {}\nnew\nfill 10 0 10 12 0 12\nview 0 50 30 11 0 11", device));
        const Vec3 eye = Camera::Main()->Owner().Position();
        // The top of the quay's corner voxel, on the screen counted from the top left.
        const Vec2 point =
            Camera::Main()->WorldToScreenPoint(LevelEditorComponent::VoxelPosition({12, 0, 10}) + Vec3(0, 1.5f, 0));
        const std::string pixel = fmt::format("{} {}", std::floor(point.x), std::floor(Screen::size.y - point.y));
        Play("tap " + pixel);
        EXPECT_EQ(Tiles::TileCount(), 10) << device;
        EXPECT_TRUE(Tiles::TileExists({12, 1, 10})) << device;
        Play("rtap " + pixel);
        EXPECT_EQ(Tiles::TileCount(), 9) << device;
        EXPECT_LT(glm::distance(Camera::Main()->Owner().Position(), eye), 1e-3f) << device;
    }
}

TEST_F(Editor, AHouseClickedOnTheWaterLaysAQuay) {
    Play("tool large1 \n click 4 -1 5 up \n click 4 0 5 up");
    EXPECT_EQ(Tiles::GetTileType({4, 0, 5}), TileType::Stone);
    EXPECT_EQ(Tiles::GetTileType({4, 1, 5}), TileType::LargeBuilding_Style1);
    EXPECT_EQ(Tiles::TileBounds(), (Bounds{{12, 0, 15}, {12, 3, 15}}));
}

TEST_F(Editor, NothingIsBuiltBeyondTheEditableAreaOrWithAnotherTool) {
    Play("fill 0 14 0 0 14 0 \n click 0 14 0 left \n click 0 14 0 up");
    EXPECT_TRUE(editor.mouseFaceHighlighter.crossModel->IsActive());
    Play("rightclick 5 -1 5 up \n tool ladder \n click 5 -1 5 up \n rightclick 0 14 0 up");
    EXPECT_EQ(Tiles::TileCount(), 1);
}

TEST_F(Editor, WithoutHangingTilesAColumnFillsUpwardAndEmptiesDownward) {
    Play("fill 8 2 8 8 2 8");
    editor.dontAllowHangingObjects = true;
    std::vector<int> heights;
    const auto note = [&](Int3 voxel) { heights.push_back(voxel.y); };
    const Subscription added = editor.OnAddVoxelEvent.Subscribe(note),
                       removed = editor.OnRemoveVoxelEvent.Subscribe(note);
    Play("click 8 2 8 right \n rightclick 9 1 8 right");
    EXPECT_THAT(heights, ElementsAre(0, 1, 2, 2, 1));
}

TEST_F(Editor, AVoxelThatNoGeneratorAcceptsStaysEmpty) {
    Tiles::Instance->tileGeneratorsArray[0]->placementRules.canBePlacedOnGround = false;
    Play("click 4 -1 5 up \n wait 0.1");
    EXPECT_EQ(Tiles::TileCount(), 0);
    EXPECT_EQ(editor.CurrentFaceData.value().voxelCoordinate, Int3(4, -1, 5));
}

TEST_F(Editor, OneOperationRunsEachFrameAndTheQueueEndsOnce) {
    int completed = 0, queueEnds = 0;
    const Subscription each = Tiles::OnTilePlaceOperationCompleteEvent.Subscribe([&](Int3, TileType) { ++completed; });
    const Subscription end = Tiles::OnTileOperationQueueCompleteEvent.Subscribe([&] { ++queueEnds; });
    for (int x = 0; x < 5; ++x) editor.SetTileContents({x, 0, 0}, true);
    EXPECT_EQ(Tiles::TileCount(), 5);
    player.Step(4);
    EXPECT_EQ(std::pair(completed, queueEnds), std::pair(4, 0));
    player.Step(4);
    EXPECT_EQ(std::pair(completed, queueEnds), std::pair(5, 1));
}

TEST_F(Editor, EachRunOfRandomTilesIsOneBuildingInWhateverOrderItIsQueued) {
    Play("tool random1");
    RandomStream dice(5);
    for (int round = 0; round < 60; ++round) {
        for (int edit = dice.Range(1, 6); edit > 0; --edit)
            editor.SetTileContents({8, dice.Range(1, 7), 8}, dice.Chance(0.6f));
        player.RunUntilQueueIsEmpty();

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
        ASSERT_EQ(buildings, runs) << "round " << round;
    }
}

TEST(EditorRotation, OnlyRightAnglesAreNormalised) {
    for (const auto& [given, normal] : {std::pair(450, 90), {-450, 270}, {-90, 270}, {-360, 0}})
        EXPECT_EQ(LevelEditorComponent::GetNormalizedRotation(given), normal);
    EXPECT_THROW(LevelEditorComponent::GetNormalizedRotation(45), std::invalid_argument);
}

}  // namespace
}  // namespace hamletry
