/*
 * Drives the sides of buildings through clicks and edits and checks them in four ways: the slots
 * in the grid, the order of the announced events, the decoration type and the object that is
 * drawn. The fixture starts each test with one house on a quay and an empty list of news. Sides
 * are looked up afresh for each check, because an edit may have replaced what stood there. Many
 * tests rely on the tool that an earlier script selected.
 */
#include <set>

#include "addons/walls/door.h"
#include "addons/walls/wall_decoration_system.h"
#include "engine/render/mesh_renderer.h"
#include "support/town_test.h"
#include "world/grids/grid_3by3.h"

namespace hamletry {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

const Int3 House{5, 1, 5};

/// A timber house on a quay. What its right side announces is noted down.
class Walls : public TownTest {
protected:
    // The subscriptions are already active when this body runs, so whatever building the house
    // announces is discarded here.
    Walls() {
        Play("tool stone\nfill 4 0 4 7 0 6\ntool large1\nfill 5 1 5 5 1 5");
        news.clear();
    }

    static DecoratableWall& Side(Int3 voxel = House, Int3 direction = Dir::Right) {
        // Throws when no wall is registered at the voxel.
        return *WallDecorationSystem::PlacedWallsDictGlobal.at(voxel)->SideFacing(direction);
    }
    /// The side's middle column, from below.
    static std::vector<SlotData> Slots(Int3 voxel = House) {
        // Adding 1 leads to the central slot of the voxel and Right to its outer column: for the
        // house (3 * 5 + 2, 3 * 1 + 1, 3 * 5 + 1) = (17, 4, 16).
        const Int3 middle = 3 * voxel + 1 + Dir::Right;
        return {Grid3By3::GetData(middle + Dir::Down), Grid3By3::GetData(middle), Grid3By3::GetData(middle + Dir::Up)};
    }
    // Hands the list over and leaves it empty, so the next call returns only what came later.
    std::vector<std::string> TakeNews() { return std::exchange(news, {}); }

private:
    void Note(Int3 voxel, Int3 direction, const char* what) {
        if (voxel == House && direction == Dir::Right) news.push_back(what);
    }

    // Declared before the subscriptions, which are therefore destroyed first and cannot write to a
    // list that is gone. Door events are noted wherever the door stands, the other two only for
    // the right side of the house.
    std::vector<std::string> news;
    Subscription listening[4] = {
        DecorationWallGroup::OnDecorationAdded_Event.Subscribe(
            [this](Int3 at, Int3 side, auto) { Note(at, side, "added"); }),
        DecorationWallGroup::OnDecorationRemoved_Event.Subscribe(
            [this](Int3 at, Int3 side) { Note(at, side, "removed"); }),
        Door::OnDoorAddedEvent.Subscribe([this](Object&) { news.push_back("door came"); }),
        Door::OnDoorRemovedEvent.Subscribe([this](Object&) { news.push_back("door went"); }),
    };
};

using enum SlotData;

TEST_F(Walls, ClicksTurnASideIntoADoorAWindowAndAWallAgain) {
    // The second click aims at the top, where no door can go; it must add neither slots nor news.
    Play("tool door\nclick 5 1 5 right\nclick 5 1 5 up");
    EXPECT_THAT(Slots(), ElementsAre(Door_Decoration, Door_Decoration, LargeBuilding_Style1));
    EXPECT_THAT(TakeNews(), ElementsAre("door came", "added"));

    Play("tool window\nclick 5 1 5 right");
    EXPECT_THAT(Slots(), ElementsAre(Window_Decoration, Window_Decoration, LargeBuilding_Style1));
    // Replacing one decoration by another announces no "removed", only the door's departure and
    // the new decoration.
    EXPECT_THAT(TakeNews(), ElementsAre("door went", "added"));

    for (const char* removal : {"rightclick 5 1 5 right", "tool road\nmode erase\nclick 5 1 5 right"}) {
        Play(fmt::format("tool window\nclick 5 1 5 right\n{}", removal));
        EXPECT_THAT(Slots(), ElementsAre(Wall_Decoration, Wall_Decoration, LargeBuilding_Style1)) << removal;
        // Only the last entry counts, since choosing the window again may have announced something
        // before it.
        EXPECT_EQ(TakeNews().back(), "removed");
    }
}

TEST_F(Walls, ADoorGivesWayToATileBeforeItAndDoesNotComeBack) {
    // A neighbour of the same kind turns the side's slots into plain building, while one of
    // another kind leaves a wall between the two. The door must be gone in both cases.
    const std::pair<const char*, SlotData> cases[] = {{"large1", LargeBuilding_Style1}, {"random2", Wall_Decoration}};
    for (const auto& [tool, slot] : cases) {
        SCOPED_TRACE(tool);
        Play("tool door\nclick 5 1 5 right");
        TakeNews();
        Play(fmt::format("tool {}\nfill 6 1 5 6 1 5", tool));
        EXPECT_THAT(Slots(), ElementsAre(slot, slot, LargeBuilding_Style1));
        EXPECT_THAT(TakeNews(), ElementsAre("door went", "removed"));
        Play("clear 6 1 5 6 1 5");
        EXPECT_EQ(Side().decorationType, DecorationType::Wall);
    }
}

TEST_F(Walls, ARebuiltDoorWithdrawsBeforeItIsAnnouncedAgain) {
    Play("tool door\nclick 5 1 5 right");
    TakeNews();
    Play("tool large2\nfill 5 1 6 5 1 6\nwait 0.1");
    // The house next door forces a rebuild, but the decoration itself stays, so neither "added"
    // nor "removed" may appear.
    EXPECT_THAT(TakeNews(), ElementsAre("door went", "door came"));

    Play("clear 5 1 5 5 1 5\nwait 0.1");
    // When the house itself goes, "removed" comes first, the reverse of the order when a neighbour
    // displaces the door.
    EXPECT_THAT(TakeNews(), ElementsAre("removed", "door went"));
    // The lowest slot lies on the quay, where grass may already have grown.
    EXPECT_THAT(Slots(), ElementsAre(AnyOf(Empty, Vegetation), Empty, Empty));
}

TEST_F(Walls, ASideOfAVanishingTowerLeavesNothingInTheGrid) {
    Play("tool random2\nfill 7 1 5 7 1 5\ntool window\nclick 7 1 5 right");
    LevelEditorComponent::Instance->SetTileContents({7, 1, 5}, false);
    player.Step(2);
    // Pins down the moment the test is about: the tile is cleared but its wall is still
    // registered. Removing the side now must not leave slots behind once the queue has run.
    ASSERT_TRUE(WallDecorationSystem::PlacedWallsDictGlobal.contains({7, 1, 5}));
    WallDecorationSystem::RemoveWall({7, 1, 5}, Dir::Right);
    player.RunUntilQueueIsEmpty();
    EXPECT_THAT(Slots({7, 1, 5}), ElementsAre(AnyOf(Empty, Vegetation), Empty, Empty));
}

TEST_F(Walls, SeparatedRoomsKeepTheWallsBetweenThem) {
    WallDecorationSystem::PlacedWallsDictGlobal.at(House)->myDecorationSystem->useRoomSeparation = true;
    Play("fill 6 1 5 7 1 5");
    // The wall between voxels 5 and 6 belongs to voxel 6 alone; the side of the house that faces
    // it has no decoration.
    EXPECT_EQ(Side({6, 1, 5}, Dir::Left).decorationType, DecorationType::Wall);
    EXPECT_EQ(Side({6, 1, 5}, Dir::Right).decorationType, DecorationType::Wall);
    EXPECT_EQ(Side(House).decorationType, DecorationType::None);
}

TEST_F(Walls, ASidesPieceSuitsWhatIsBelowAndBeforeIt) {
    using System = WallDecorationSystem;
    using List = System::Pieces System::*;
    Play("fill 5 2 4 5 2 5\nfill 5 1 4 5 1 4\nfill 4 1 5 4 1 5");
    System& system = *System::PlacedWallsDictGlobal.at(House)->myDecorationSystem;
    // The layout gives each side other surroundings. The quay ends at z = 4, so the back of (5, 1,
    // 4) is over water; upstairs, the right side has nothing below the voxel before it, and the
    // left side looks onto the house at (4, 1, 5).
    const struct {
        const char* where;
        Int3 voxel;
        DecoratableWallDirection side;
        List wall, window, door;
    } cases[] = {
        {"on the street", House, DecoratableWallDirection::Right, &System::wallBottomPieces,
         &System::windowBottomPieces, &System::doorWithStepsPieces},
        {"over the water",
         {5, 1, 4},
         DecoratableWallDirection::Back,
         &System::wallBottomPieces,
         &System::windowBottomPieces,
         &System::doorSimpleMidPieces},
        {"upstairs",
         {5, 2, 5},
         DecoratableWallDirection::Right,
         &System::wallMidSimplePieces,
         &System::windowMidSimplePieces,
         &System::doorSimpleBottomPieces},
        {"behind a roof",
         {5, 2, 5},
         DecoratableWallDirection::Left,
         &System::wallMidRoofPieces,
         &System::windowMidRoofPieces,
         &System::doorWithPlatformPieces},
    };
    for (const auto& [where, voxel, side, wall, window, door] : cases)
        for (const auto& [type, list] :
             {std::pair(DecorationType::Wall, wall), {DecorationType::Window, window}, {DecorationType::Door, door}}) {
            // The expected list is swapped for one holding a single marked template, so the name
            // of the created object reveals whether the choice fell on this list. The usual pieces
            // must be put back, as the next case uses the same system.
            const auto usual = std::exchange(system.*list, {Template("Expected", [](Object&) {})});
            EXPECT_EQ(system.CreateDecoration(voxel, side, type)->name, "Expected") << where << ", type " << int(type);
            system.*list = usual;
        }
}

TEST_F(Walls, EveryDoorLetsItsInhabitantOutOnDryFloorBeforeIt) {
    // Stacks one storey of each kind on the house, up to stone at y = 5. The door tool comes last
    // because the clicks below use it.
    Play(
        "tool large2\nfill 5 2 5 5 2 5\ntool random1\nfill 5 3 5 5 3 5\ntool random2\nfill 5 4 5 5 4 5\n"
        "tool stone\nfill 5 5 5 5 5 5\ntool door");
    for (int y = 0; y <= 5; ++y) {
        // At y = 0 the door goes into the quay's outer edge at x = 7, since the tile at x = 5 is
        // enclosed.
        const Int3 voxel(y == 0 ? 7 : 5, y, 5);
        player.Click({voxel, Dir::Right});
        const Object& spawnPoint = *Side(voxel).GetDecorationObject()->Get<Door>()->spawnPointTransform;
        EXPECT_EQ(LevelEditorComponent::VoxelCoords(spawnPoint.Position()), voxel + Dir::Right);
        EXPECT_EQ(spawnPoint.YawAngle(), 90);
        // A storey's floor lies at 3 * y, so 3 for the house and 15 for the top. At y = 0 that
        // would be 0, and the spawn point is expected at 1.65 instead.
        EXPECT_NEAR(spawnPoint.Position().y, std::max(3.f * y, 1.65f), 0.05f);
    }
}

TEST_F(Walls, AWindowBehindALeanToShowsAsADormerUntilTheRoofGoes) {
    const auto hasDormer = [] { return Side(House + Dir::Up).GetDecorationObject()->Find("Dormer")->IsActive(); };
    Play("fill 5 2 5 5 2 5\nfill 6 1 5 6 1 5\ntool window\nclick 5 2 5 right");
    EXPECT_TRUE(hasDormer());
    // The ladder takes the roof off the lean-to, and the window above must lose its dormer without
    // being clicked.
    Play("tool ladder\nclick 6 1 5 right\nwait 0.5");
    EXPECT_FALSE(hasDormer());
}

TEST_F(Walls, SidesKeepTheirLooksThroughChangesNextDoorAndThroughLoading) {
    const auto looks = [] {
        std::vector<MeshPtr> meshes;
        for (int x = 4; x <= 7; ++x)
            for (const Int3 side : {Dir::Back, Dir::Forward})
                meshes.push_back(Side({x, 1, 5}, side).GetDecorationObject()->GetInChildren<MeshRenderer>()->GetMesh());
        return meshes;
    };
    Play("fill 4 1 5 7 1 5\ntool window\nclick 4 1 5 back\nclick 5 1 5 back\ntool door\nclick 6 1 5 back");
    const std::vector<MeshPtr> before = looks();
    // Wall, window and door alone could account for three meshes, so a fourth shows that looks
    // also vary within a type. Otherwise the comparisons below would prove little.
    EXPECT_GT(std::set(before.begin(), before.end()).size(), 3u);
    Play("tool large1\nfill 4 2 5 7 2 5");
    EXPECT_EQ(looks(), before);
    Play("save Looks\nload Looks");
    EXPECT_EQ(looks(), before);
}

TEST_F(Walls, OnlyAStoreyOnTheGroundHasAPlinth) {
    const auto hasPlinth = [] { return Side().GetDecorationObject()->Find("Footing")->IsActive(); };
    for (const char* tool : {"steer", "window", "door"}) {
        // The steer tool leaves the wall as it is, so the loop covers wall, window and door. Stone
        // is selected afterwards so that the fill below restores the ground.
        Play(fmt::format("tool {}\nclick 5 1 5 right\ntool stone\nclear 5 0 5 5 0 5", tool));
        EXPECT_FALSE(hasPlinth()) << tool;
        Play("fill 5 0 5 5 0 5");
        EXPECT_TRUE(hasPlinth()) << tool;
    }
}

TEST_F(Walls, ABoatGivesUpItsBerthToWhateverIsBuiltThere) {
    Play("tool stone\nfill 8 0 4 20 0 4");
    const auto hasBoat = [](int x) {
        // A side may have no object, and a piece need not contain a boat, so both are tested
        // first.
        const Object* piece = Side({x, 0, 4}, Dir::Back).GetDecorationObject();
        return piece && piece->Find("Boat") && piece->Find("Boat")->IsActive();
    };
    // Looks for the first berth along the quay. If there is none, x ends at 20, which is still a
    // quay tile, so the assertion can query it and fail cleanly.
    int x = 4;
    while (x < 20 && !hasBoat(x)) ++x;
    ASSERT_TRUE(hasBoat(x));
    // The house is built above the water in front of the berth, one level up, and still has to
    // displace the boat.
    const std::pair<const char*, const char*> cases[] = {
        {"tool ladder\nclick {0} 0 4 back", "rightclick {0} 0 4 back"},
        {"tool large1\nfill {0} 1 3 {0} 1 3", "clear {0} 1 3 {0} 1 3"},
    };
    for (const auto& [build, remove] : cases) {
        Play(fmt::format(fmt::runtime(build), x));
        EXPECT_FALSE(hasBoat(x)) << build;
        Play(fmt::format(fmt::runtime(remove), x) + "\nwait 0.5");
        EXPECT_TRUE(hasBoat(x)) << remove;
    }
}

TEST_F(Walls, WindowsGlowAtNightAlsoInTheFrameThatRebuildsThem) {
    const auto glows = [] { return Side().GetDecorationObject()->Get<MeshRenderer>()->GetMaterial().emission; };
    Play("tool window\nclick 5 1 5 right");
    EXPECT_FALSE(glows());
    Play("night");
    EXPECT_TRUE(glows());
    // The storey above forces a rebuild, and a single step follows, so a piece that came up dark
    // and was lit a frame later would be caught.
    LevelEditorComponent::Instance->SetTileContents(House + Dir::Up, true);
    player.Step();
    EXPECT_TRUE(glows());
}

}  // namespace
}  // namespace hamletry
