/*
 * Checks flights of stairs, which fill six slots of the voxel in front of a clicked side. Flights
 * on successive storeys form a spiral: the top one rises to the clicked side and each one below is
 * a quarter turn further on. So a flight's shape depends on those above it, and cutting the spiral
 * must turn the rest again. CornersAt reads the shape of a voxel from the grid, to be compared
 * with the four shapes in flights.
 */
#include "placement/links/link_test.h"
#include "placement/links/stair_placement_system.h"

namespace hamletry {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A quay of five by five round a tower of three storeys at (5, 5).
class Stairs : public LinkTest {
protected:
    Stairs() { OpenTown(); }

    void OpenTown() { Play("new\n fill 3 0 3 7 0 7\n tool large1\n fill 5 1 5 5 3 5\n tool stairs"); }
    // The flights go in from the bottom up, as an upper one is refused without the one below it.
    void BuildSpiral() { Play("click 5 1 5 left\n click 5 2 5 left\n click 5 3 5 left"); }

    // Tries the 27 slots of the voxel in rising order, so the result can be compared directly with
    // a row of flights.
    static std::vector<int> CornersAt(Int3 voxel) {
        std::vector<int> corners;
        for (int corner = 0; corner < 27; ++corner)
            if (Grid3By3::Holds(Grid3By3::GetSlotCoordinatesByCorner(voxel, corner), SlotData::Stairs))
                corners.push_back(corner);
        return corners;
    }

    // The rows belong to clicks on the left, forward, right and back sides, in that order; a step
    // of one row is a quarter turn.
    const std::vector<int> flights[4] = {
        {4, 11, 12, 17, 19, 24}, {3, 8, 10, 16, 18, 23}, {7, 9, 14, 15, 22, 26}, {5, 6, 13, 20, 21, 25}};
};

TEST_F(Stairs, RiseToTheTopOfTheClickedSide) {
    const Int3 faces[] = {Dir::Left, Dir::Forward, Dir::Right, Dir::Back};
    for (int turns = 0; turns < 4; ++turns) {
        const Player::Spot side{{5, 1, 5}, faces[turns]};
        player.Click(side);
        EXPECT_EQ(CornersAt(side.voxel + side.face), flights[turns]);
        const auto& tool = The<StairPlacementSystem>();
        // Each ghost must stand on a slot of the flight just built, so what was shown is what was
        // placed.
        for (const auto& ghost : tool.highlighters)
            EXPECT_TRUE(
                tool.placedGraphicsDict.Contains(Grid3By3::GetSlotCoordinatesFromPosition(ghost->Owner().Position())));
        player.Click(side, Player::Button::Right);
        EXPECT_THAT(SlotsHolding(SlotData::Stairs), IsEmpty());
    }
}

TEST_F(Stairs, AreRefusedWhereTheHighlightSaysSo) {
    // Refused in turn: a second storey with no flight below, a place next to another flight, one
    // with a tile right above, and a side that has a ladder.
    const std::pair<const char*, const char*> cases[] = {
        {"", "5 2 5 left"},
        {"tool stone\n fill 5 1 6 5 1 6\n tool stairs\n click 5 1 6 left", "5 1 5 left"},
        {"tool stone\n fill 4 2 5 4 2 5", "5 1 5 left"},
        {"tool ladder\n click 5 1 5 left", "5 1 5 left"},
    };
    for (const auto& [setup, side] : cases) {
        SCOPED_TRACE(setup);
        OpenTown();
        Play(setup);
        // Compared with the state before the click and not with an empty grid, because the second
        // case already has a flight.
        const auto before = SlotsHolding(SlotData::Stairs);
        Play(fmt::format("tool stairs\n click {}", side));
        const auto& tool = The<StairPlacementSystem>();
        EXPECT_EQ(HighlightOf(tool), tool.notAllowedColor);
        EXPECT_EQ(SlotsHolding(SlotData::Stairs), before);
    }
}

TEST_F(Stairs, StackIntoASpiralThatUnwindsWhenItIsCut) {
    BuildSpiral();
    // Storey 3 has row 0, storey 2 row 1 and storey 1 row 2.
    for (int storey = 1; storey <= 3; ++storey) EXPECT_EQ(CornersAt({4, storey, 5}), flights[3 - storey]);
    Play("rightclick 5 2 5 left");
    EXPECT_THAT(SlotsHolding(SlotData::Stairs), SizeIs(6));
    // Removing the second flight takes the third with it; the first is now the top one and turns
    // from row 2 back to row 0.
    EXPECT_EQ(CornersAt({4, 1, 5}), flights[0]);
}

TEST_F(Stairs, TakeTheDoorsAndWindowsThatFaceThem) {
    Play("tool door\n click 5 1 5 left\n click 5 1 5 right\n tool window\n click 5 2 5 left");
    Play("tool stairs\n click 5 1 5 left");
    // The door on the right side stays, while the one on the left goes. The window a storey higher
    // goes too, as it is on the side above the new flight.
    EXPECT_THAT(SlotsHolding(SlotData::Door_Decoration), ElementsAre(Int3(17, 3, 16), Int3(17, 4, 16)));
    EXPECT_THAT(SlotsHolding(SlotData::Window_Decoration), IsEmpty());
}

TEST_F(Stairs, GiveWay) {
    // A tile in place of the lowest flight carries the other two, but one in place of the top
    // flight removes all three. Without the tower's top storey only the top flight goes. Clearing
    // a far corner of the quay changes nothing.
    const std::pair<const char*, std::size_t> flightsLeftAfter[] = {
        {"tool stone\n fill 4 1 5 4 1 5", 2},
        {"tool stone\n fill 4 3 5 4 3 5", 0},
        {"clear 4 0 5 4 0 5", 0},
        {"clear 5 3 5 5 3 5", 2},
        {"tool forest\n click 4 0 5 up", 0},
        {"tool forest\n click 3 0 4 up\n click 4 0 4 up\n click 3 0 5 up\n click 4 0 5 up", 0},
        {"tool road\n click 4 0 5 up", 0},
        {"tool ladder\n mode erase\n click 5 2 5 left", 1},
        {"clear 7 0 7 7 0 7", 3},
    };
    for (const auto& [edit, left] : flightsLeftAfter) {
        SCOPED_TRACE(edit);
        OpenTown();
        BuildSpiral();
        Play(edit);
        EXPECT_THAT(SlotsHolding(SlotData::Stairs), SizeIs(6 * left));
        EXPECT_EQ(The<StairPlacementSystem>().stairsVoxelDict.size(), left);
        ExpectPiecesOnExactlyTheirSlots();
    }
}

TEST_F(Stairs, RememberTheirTurnWhenOnlyTheirSlotsAreLoaded) {
    Play("click 5 1 5 right\n click 5 2 5 right");
    const auto saved = SlotsHolding(SlotData::Stairs);
    OpenTown();
    // Only slots are put back, with no record of turns, and the systems are updated once all of
    // them are in place.
    for (Int3 slot : saved) Grid3By3::AddData(slot, SlotData::Stairs);
    Grid3By3::UpdateAllSystems();
    Play("rightclick 5 2 5 right");
    // The lower flight can only turn to row 2, the right side, if the system worked out from the
    // slots alone which way the spiral went.
    EXPECT_EQ(CornersAt({6, 1, 5}), flights[2]);
}

}  // namespace
}  // namespace hamletry
