/*
 * Builds towns through scripted player commands, saves them, loads them again and checks that what
 * comes back agrees with what was there. Some tests do the whole trip in one call; others start a
 * load with BeginLoading and step frames themselves, so that they can click, point or hold keys
 * while it runs. The checks read the voxel grid, the save records, the tile count, the camera and
 * the singletons of the running scene, so each must come after the commands or frames that settle
 * them. The random test adds a comparison of roofs and slot pieces, as these are not in the save.
 */
#include "player/round_trip.h"

#include "content/town/block_types.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer_handler.h"
#include "persistence/loading_screen.h"
#include "persistence/save_load_system.h"
#include "placement/props/small_prop_graphical_piece.h"
#include "placement/props/small_prop_placement_system.h"
#include "player/random_builder.h"
#include "state/settings.h"
#include "support/town_queries.h"
#include "support/town_test.h"
#include "support/virtual_gamepad.h"
#include "world/effects/clickable_object.h"
#include "world/grids/voxel_grid_3by3.h"
#include "world/placement/grid_3by3_slot_base.h"
#include "world/placement/voxel_grid_placement_base.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

using RoundTrip = TownTest;

/// The roofs, and the piece in each slot. None of them is saved.
std::set<std::string> WhatHasGrown() {
    // Lines of text can be compared across a load even when the pieces themselves are different
    // objects. The set also keeps them sorted, which the set difference in the random test relies
    // on.
    std::set<std::string> lines;
    VoxelGrid3By3::GridDataArray.ForEach([&](Int3 voxel, BlockType type) {
        if (Blocks::AnyRoof->Compare(type)) lines.insert(fmt::format("{} {}", voxel, type->name));
    });
    for (const auto* system : Scene::Root().GetAllInChildren<Grid3By3SlotBase>())
        for (const auto& [slot, piece] : system->placedGraphicsDict)
            lines.insert(fmt::format("{} {}: {} {}", slot, system->Owner().name, piece->name, piece->YawAngle()));
    return lines;
}

TEST_F(RoundTrip, TheVillageComesBackWithItsPeopleWhereTheyStood) {
    PlayScenarioFile(player, "tests/scenarios/village.scenario");
    EXPECT_EQ(SaveAndLoad(player, true), "");

    Play("wait 20 \n save Harbour");
    // Declared with plain auto, so this is a copy that the load below cannot change under the
    // comparison.
    const auto saved = SaveLoadSystem::Instance->Records().characterDataList;
    Play("load Harbour");
    const auto loaded = SaveLoadSystem::Instance->Records().characterDataList;
    ASSERT_EQ(saved.size(), 5u);
    // The sizes are asserted because the loop indexes both lists together. People are matched by
    // index, so their order has to survive too.
    ASSERT_EQ(loaded.size(), 5u);
    for (std::size_t i = 0; i < saved.size(); ++i)
        EXPECT_LT(glm::distance(saved[i].position, loaded[i].position), 1.5f);
}

TEST_F(RoundTrip, TheCityComesBack) {
    PlayScenarioFile(player, "tests/scenarios/city.scenario");
    EXPECT_EQ(SaveAndLoad(player, true), "");
}

TEST_F(RoundTrip, ATallTownComesBack) {
    Play("tool stone \n fill 2 0 2 9 0 9 \n fill 2 1 2 2 1 9 \n tool random1 \n fill 4 1 3 6 14 3 \n tool random2");
    Play(
        "fill 4 1 6 5 9 6 \n tool large1 \n fill 4 10 6 4 10 6 \n fill 8 1 8 8 2 8 \n tool random1 \n fill 8 3 8 8 8 "
        "8");
    EXPECT_EQ(SaveAndLoad(player, true), "");
}

TEST_F(RoundTrip, AForestUnderAWideOverhangSurvivesTheColumnsThatStoodMeanwhile) {
    // The strips at x 5 and x 7 go up first on level 3, with the forest at {6, 1, 6} between and
    // below them. The strip at x 6 then closes the gap right above it, leaving level 2 empty.
    Play("fill 4 0 4 8 0 8 \n tool forest \n click 6 0 6 up \n tool large1 \n fill 5 3 4 5 3 8 \n fill 7 3 4 7 3 8");
    Play("fill 6 3 4 6 3 8 \n tool forest \n click 6 0 6 up");
    // Without a forest still standing here, the round trip would say nothing about forests under
    // overhangs.
    ASSERT_EQ(VoxelGrid3By3::GetData({6, 1, 6})->name, "Forest");
    EXPECT_EQ(SaveAndLoad(player), "");
}

TEST_F(RoundTrip, AForestPaintedWhileATowerIsStillGoingIsSaved) {
    Play("fill 4 0 4 4 0 4 \n tool random2 \n fill 4 1 4 4 1 4 \n tool forest");
    // This goes straight to the editor and the grid placer instead of through clicks, with exactly
    // one frame between the two calls.
    LevelEditorComponent::Instance->SetTileContents({4, 1, 4}, false);
    player.Step();
    SaveLoadSystem::Instance->largeGridPlacersArray[0].largeGridPlacement->AddBlock({4, 1, 4});
    ASSERT_EQ(VoxelGrid3By3::GetData({4, 1, 4})->name, "Forest");
    EXPECT_EQ(SaveAndLoad(player), "");
}

TEST_F(RoundTrip, WhileLoadingNothingCanBeEditedOrSavedAndAfterwardsTheToolsAreThePlayers) {
    Play(
        "fill 4 0 4 6 0 6 \n tool random2 \n fill 4 1 4 4 2 4 \n tool prop bench \n rotate \n click 5 0 5 up \n save "
        "Harbour");
    // Returns while the load is still under way, so the clicks that follow land in the middle of
    // it.
    player.BeginLoading("Harbour");
    Play("wait 1 \n click 9 -1 9 up \n rightclick 6 0 6 up");
    EXPECT_FALSE(Settings::EnableSoundEffects);
    EXPECT_TRUE(SaveLoadSystem::Instance->Save("Harbour"));
    Play("wait 5");
    // Nine ground tiles from the 3 by 3 fill and two of the tower make 11.
    EXPECT_EQ(TilePlacementSystem::TileCount(), 11);
    EXPECT_TRUE(Settings::EnableSoundEffects);
    EXPECT_EQ(TilePlacementSystem::Instance->SelectedTileType(), TileType::Stone);
    Play("tool prop bench");
    // The bench was rotated before the save, so 0 shows that the turn did not carry over to the
    // newly chosen prop.
    EXPECT_EQ(SmallPropPlacementSystem::Instance->SelectedProp()->GetCurrentRotation(), 0);
}

/// Counts the times that the pointer came over its object.
struct Hovers : PointerHandler {
    int count = 0;
    void OnHoverBegin() override { ++count; }
};

TEST_F(RoundTrip, TheMomentTheLoadingScreenGoesThePointerMeetsTheTownAgainAndAClickBuilds) {
    Play("fill 4 0 4 6 0 6 \n tool prop bench \n click 5 0 5 up \n save Harbour");
    // Looks the bench up afresh on every call instead of keeping a pointer across the load. Pieces
    // that are not placed are skipped, and as the town has one bench, the first placed piece
    // decides.
    const auto benchUnderPointer = [] {
        for (const auto* prop : Scene::Root().GetAllInChildren<SmallPropGraphicalPiece>())
            if (SmallPropPlacementSystem::Instance->IsPlaced(prop)) return prop->clickableObject->mouseOnThisObject;
        return false;
    };
    for (const bool onBench : {true, false}) {
        SCOPED_TRACE(onBench ? "on the bench" : "on the floor");
        player.BeginLoading("Harbour");
        player.Step();
        // The pointer rests there all the while, and is neither moved nor pressed before the town can be seen.
        player.PointAt({onBench ? Int3(5, 0, 5) : Int3(4, 0, 4), Dir::Up});
        ASSERT_TRUE(player.IsLoading());
        const auto& curtain = LoadingScreen::Instance->loadingScreenObj->Find("Curtain")->Add<Hovers>();
        bool benchMet = false;
        // The screen can outlast the load, so both have to be over before the town counts as seen.
        while (player.IsLoading() || LoadingScreen::Instance->loadingScreenObj->IsActive()) {
            player.Step();
            benchMet |= benchUnderPointer();
        }
        EXPECT_FALSE(benchMet) << "the bench was under the pointer behind the screen";
        EXPECT_EQ(curtain.count, 0) << "the screen heard the pointer";
        // The first frame in which the town is seen.
        player.Step();
        EXPECT_EQ(benchUnderPointer(), onBench);
        // Only the floor case clicks: the top of {4, 0, 4} is free, so the new tile belongs at {4,
        // 1, 4}.
        if (onBench) continue;
        player.Click();
        player.RunUntilQueueIsEmpty();
        EXPECT_TRUE(TilePlacementSystem::TileExists({4, 1, 4}));
    }
}

/// What the player's hands do while a town loads: they start a few frames in, and let go in the last stretch of the
/// screen's bar, after the town is whole.
struct Fidget {
    const char* what;
    std::string device = "pc";
    // The start has no default and must be given, since calling an empty std::function throws. The
    // other two do nothing unless set.
    std::function<void()> start, meanwhile = [] {}, stop = [] {};
};

class Fidgeting : public RoundTrip {
protected:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    static Object& Eye() { return Camera::Main()->Owner(); }
    // The camera sits on the negative z side of its parent, so a local z of -30 is a distance of
    // 30.
    static float Distance() { return -Eye().Parent()->LocalPosition().z; }
    static bool ScreenShows() { return LoadingScreen::Instance->loadingScreenObj->IsActive(); }

    /// Where the camera stands once the town has been opened and has come to rest.
    Pose Open(const Fidget& fidget) {
        player.BeginLoading("Harbour");
        InputFeed::MoveMouseTo(Vec2(Screen::size) / 2.f);
        int frame = 0, afterwards = 0;
        // The count of frames after the load rises by one per frame while the screen still shows.
        // The start runs once at frame 2, the meanwhile from then through the second frame after
        // the load, and the stop once on the third.
        for (; player.IsLoading() || ScreenShows(); ++frame, player.Step()) {
            afterwards += !player.IsLoading();
            if (frame == 2) fidget.start();
            if (frame >= 2 && afterwards < 3) fidget.meanwhile();
            if (afterwards == 3) fidget.stop();
        }
        // Had the screen gone sooner, the stop would never have run and a key would stay held into
        // the next opening.
        EXPECT_GE(afterwards, 3) << "the screen went before the hands let go";
        player.Wait(2);
        return {Eye().Position(), Eye().Rotation()};
    }
};

TEST_F(Fidgeting, WhatTheHandsDoBehindTheLoadingScreenDoesNotMoveTheView) {
    Play("fill 4 0 4 10 0 10 \n fill 6 1 6 7 3 7 \n save Harbour");
    Window window(Window::Kind::Offscreen, Screen::size);
    const VirtualGamepad pad(window);
    // The button is captured by value because the closures outlive this call.
    const auto hold = [](auto button) {
        return std::pair([button] { InputFeed::Press(button); }, [button] { InputFeed::Release(button); });
    };
    const auto [w, letGoOfW] = hold(Key::W);
    const auto [q, letGoOfQ] = hold(Key::Q);
    const auto [middle, letGoOfMiddle] = hold(MouseButton::Middle);
    const auto nudge = [] { InputFeed::MoveMouseBy({8, -3}); };
    const Vec2 centre = Vec2(Screen::size) / 2.f;
    int spread = 0;
    const std::vector<Fidget> fidgets = {
        {"three notches of the wheel", "pc", [] { InputFeed::TurnWheel(3); }},
        {"W held", "pc", w, [] {}, letGoOfW},
        {"Q held", "pc", q, [] {}, letGoOfQ},
        {"a drag with the middle button", "pc", middle, nudge, letGoOfMiddle},
        {"the right stick held up", "pc", [&pad] { pad.Tilt(PadAxis::RightY, -1); }, [] {},
         [&pad] { pad.Tilt(PadAxis::RightY, 0); }},
        {"two fingers spreading", "mobile", [&spread] { spread = 0; },
         [&] {
             // Runs every frame, so the fingers move 8 pixels further from the centre each time:
             // 48 on either side, then 56. The start sets the spread back to 0.
             spread += 8;
             InputFeed::PutFinger(0, centre - Vec2(40 + spread, 0));
             InputFeed::PutFinger(1, centre + Vec2(40 + spread, 0));
         },
         [] {
             InputFeed::LiftFinger(0);
             InputFeed::LiftFinger(1);
         }},
    };
    for (const Fidget& fidget : fidgets) {
        SCOPED_TRACE(fidget.what);
        Play("device " + fidget.device);
        // The same town opened on the same device with idle hands gives the pose to compare with.
        const Pose still = Open({"nothing", fidget.device, [] {}});
        const Pose moved = Open(fidget);
        EXPECT_LT(glm::distance(moved.position, still.position), 1e-3f);
        // A quaternion and its negative are the same rotation, hence the absolute value; equal
        // rotations give 1.
        EXPECT_GT(std::abs(glm::dot(moved.rotation, still.rotation)), 1 - 1e-6f);
        if (fidget.device != "pc") continue;
        // The hands are the player's again at once.
        const float distance = Distance();
        InputFeed::TurnWheel(1);
        player.Wait(2);
        EXPECT_LT(Distance(), distance - 1);
    }
}

TEST_F(RoundTrip, ATownOpenedWhileAnotherLoadsStillGrowsItsRoofs) {
    Play("fill 0 0 0 7 0 7 \n tool large1 \n fill 0 1 0 7 3 7 \n save Harbour");
    player.BeginLoading("Harbour");
    player.Step(3);
    // Makes sure that the new town really interrupts a load instead of following a finished one.
    ASSERT_TRUE(player.IsLoading());
    player.OpenNewTown();
    Play("fill 4 0 4 5 0 5 \n tool large1 \n fill 4 1 4 5 1 5 \n wait 2");
    // The houses stand on level 1, so their roof is looked for one voxel higher.
    EXPECT_TRUE(Blocks::AnyRoof->Compare(VoxelGrid3By3::GetData({4, 2, 4})));
}

TEST_F(RoundTrip, StairsTakenOffAQuayLeaveNoWallsBetweenItsStones) {
    Play("fill 4 0 4 6 0 5 \n fill 5 1 5 5 1 5 \n tool stairs \n click 5 1 5 back");
    // Proves that there were stairs to take off; otherwise the rest could pass on a bare quay.
    ASSERT_THAT(SlotsHolding(SlotData::Stairs), testing::SizeIs(6));
    Play("rightclick 5 1 5 back");
    EXPECT_EQ(SaveAndLoad(player, true), "");
}

class RandomRoundTrip : public RoundTrip, public testing::WithParamInterface<int> {};

TEST_P(RandomRoundTrip, ARandomTownComesBackEachTimeItIsBuiltOn) {
    RandomBuilder builder(player, GetParam(), {0, 0, 0}, {6, 3, 6});
    builder.LayGround();
    // EXPECT failures do not end the test, so the loop checks for them itself and stops building
    // on a town that has already gone wrong. Each round adds 120 edits to the town that the last
    // one loaded.
    for (int round = 0; round < 3 && !HasFailure(); ++round) {
        for (int edit = 0; edit < 120; ++edit) builder.Edit();
        Play("wait 2");
        const auto grown = WhatHasGrown();
        EXPECT_EQ(SaveAndLoad(player, true), "");
        std::vector<std::string> changed;
        // Keeps lines found on one side only. A piece that merely turned therefore appears twice,
        // once with its old angle and once with its new one.
        std::ranges::set_symmetric_difference(grown, WhatHasGrown(), std::back_inserter(changed));
        EXPECT_THAT(changed, testing::IsEmpty());
    }
}

// The end of the range is excluded, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomRoundTrip, testing::Range(1, 7));

}  // namespace
}  // namespace hamletry
