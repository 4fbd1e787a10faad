/*
 * Checks ladders, each a column of three slots against one third of a tile's side. Clicks are
 * compared with the slots they fill, and hovering with the colour and place of the marker. Other
 * tests change the town, or write straight into the slot grid, to see when a ladder stays, goes or
 * comes back. Storey 1 spans slot levels 3 to 5, so the middle of a ladder there is at level 4.
 */
#include "placement/links/face_layer.h"
#include "placement/links/ladder_placement_system.h"
#include "placement/links/link_test.h"

namespace hamletry {
namespace {

using enum SlotData;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

/// A quay round a house of one storey at (5, 5).
class Ladders : public LinkTest {
protected:
    Ladders() { OpenTown(); }

    // The loops call this again for each case; "new" clears what the last one left, and the ladder
    // tool is selected at the end.
    void OpenTown() { Play("new\n fill 3 0 3 7 0 7\n tool large1\n fill 5 1 5 5 1 5\n tool ladder"); }
};

TEST_F(Ladders, LeanOnTheThirdOfTheSideThatWasClicked) {
    using enum LadderPlacementSystem::LadderSide;
    // Left and right are meant as seen by someone facing the wall. On the forward face, shift 1
    // along x gives slot 17, which is on the left from outside; on the right face, shift 1 along z
    // gives slot 17, on the right.
    const struct {
        const char* spot;
        SlotData kind;
        Int3 middle;
        LadderPlacementSystem::LadderSide side;
    } cases[] = {
        {"forward 1 0", Ladder_Forward, {17, 4, 18}, Left}, {"back -1 1", Ladder_Back, {15, 4, 14}, Left},
        {"right -1 1", Ladder_Right, {18, 4, 17}, Right},   {"left 0 -1", Ladder_Left, {14, 4, 15}, Right},
        {"left 0 0", Ladder_Left, {14, 4, 16}, Center},
    };
    for (const auto& [spot, kind, middle, side] : cases) {
        SCOPED_TRACE(spot);
        Play(fmt::format("click 5 1 5 {}", spot));
        EXPECT_THAT(SlotsHolding(kind), ElementsAreArray(ColumnAround(middle)));
        EXPECT_EQ(LadderPlacementSystem::CurrentLadderSide, side);
        Play(fmt::format("rightclick 5 1 5 {}", spot));
        // AnyLadder covers all four directions, so a ladder left behind with another kind would be
        // noticed too.
        EXPECT_THAT(SlotsHolding(AnyLadder), IsEmpty());
    }
}

TEST_F(Ladders, ShowWhatAClickWouldDo) {
    const auto& tool = The<LadderPlacementSystem>();
    Play("tool door\n click 5 1 5 back\n tool ladder\n click 5 1 5 back");
    // The door stands in the middle third, so the middle is refused while the third beside it is
    // allowed.
    EXPECT_EQ(HighlightOf(tool), tool.notAllowedColor);
    EXPECT_THAT(SlotsHolding(AnyLadder), IsEmpty());
    Play("hover 5 1 5 back 1 0");
    EXPECT_EQ(HighlightOf(tool), tool.allowedColor);
    Play("click 5 1 5 back 1 0\n wait 0.2");
    EXPECT_EQ(HighlightOf(tool), tool.alreadyExistsColor);
    Play("click 5 1 5 up");
    // On the top of a tile the marker is hidden, not shown as refused, and the ladder from before
    // keeps its three slots.
    EXPECT_EQ(HighlightOf(tool), std::nullopt);
    EXPECT_THAT(SlotsHolding(AnyLadder), SizeIs(3));
}

TEST_F(Ladders, ShowWhatAClickWouldTakeInEveryMode) {
    const auto& tool = The<LadderPlacementSystem>();
    Play("click 5 1 5 back 1 0");
    // Only hovering happens here, so the one ladder serves both modes; the end of the loop returns
    // to placing before the next mode is set.
    for (const char* mode : {"remove", "erase"}) {
        Play(fmt::format("mode {}\n hover 5 1 5 back 1 0\n wait 0.2", mode));
        EXPECT_EQ(HighlightOf(tool), tool.alreadyExistsColor) << mode;
        Play("hover 5 1 5 back -1 0\n wait 0.2");
        EXPECT_EQ(HighlightOf(tool), tool.allowedColor) << mode;
        Play("mode place\n tool ladder");
    }
}

TEST_F(Ladders, KeepTheirMarkerWherePointingFindsNoColumn) {
    auto& tool = The<LadderPlacementSystem>();
    Play("click 5 1 5 back 1 0\n wait 0.2");
    const Object& marker = tool.highlighters.at(0)->Owner();
    // A copy, whereas marker is a reference and gives the position after the tick when it is read
    // again below.
    const Vec3 shown = marker.Position();
    // A point that stands well out of the side, as on a piece in front of it: its slot lies in none of the columns.
    FaceData off = LevelEditorComponent::CurrentFaceData.value();
    off.hitPoint = *off.hitPoint + 2.f * *off.hitNormal;
    LevelEditorComponent::CurrentFaceData = off;
    // Called directly, so that the tick works on the altered face data set just before.
    tool.Highlight_Tick();
    EXPECT_EQ(marker.Position(), shown);
    EXPECT_EQ(HighlightOf(tool), tool.alreadyExistsColor);
}

TEST_F(Ladders, GiveWay) {
    // The ladder goes when its wall is cleared, when a tile fills its voxel, when a door or window
    // takes the same third, and when it is erased with the road tool.
    for (const char* edit : {"clear 5 1 5 5 1 5", "tool stone\n fill 5 1 4 5 1 4", "tool door\n click 5 1 5 back",
                             "tool window\n click 5 1 5 back", "tool road\n mode erase\n click 5 1 5 back"}) {
        SCOPED_TRACE(edit);
        OpenTown();
        Play("click 5 1 5 back");
        ASSERT_THAT(SlotsHolding(AnyLadder), SizeIs(3));
        Play(edit);
        EXPECT_THAT(SlotsHolding(AnyLadder), IsEmpty());
        ExpectPiecesOnExactlyTheirSlots();
    }
}

TEST_F(Ladders, SurviveTheLossOfAnEndButNotOfTheMiddle) {
    // The middle slot carries the ladder: putting a prop at level 4 removes all three slots, while
    // one at level 3 or 5 costs only that slot and leaves 2.
    for (const auto& [level, left] : {std::pair{3, 2u}, {4, 0u}, {5, 2u}}) {
        OpenTown();
        Play("click 5 1 5 back");
        // AddData overwrites the ladder's slot; the systems respond to it in UpdateAllSystems.
        Grid3By3::AddData({16, level, 14}, SmallProps);
        Grid3By3::UpdateAllSystems();
        EXPECT_THAT(SlotsHolding(AnyLadder), SizeIs(left)) << level;
    }
}

TEST_F(Ladders, GetTheirOwnFootBackFromARoad) {
    for (const Int3 foot : {Int3(16, 3, 14), Int3(17, 3, 14)}) {
        OpenTown();
        // Slot 16 is the middle of voxel 5, so foot x 16 gives shift 0 and 17 gives shift 1.
        Play(fmt::format("click 5 1 5 back {} 0", foot.x - 16));
        // A road first takes the foot, then the slot is emptied; the ladder must grow back to its
        // full column, whose middle is one above the foot.
        for (SlotData kind : {Road_Rural, Empty}) {
            Grid3By3::AddData(foot, kind);
            Grid3By3::UpdateAllSystems();
        }
        EXPECT_THAT(SlotsHolding(AnyLadder), ElementsAreArray(ColumnAround(foot + Dir::Up)));
    }
}

}  // namespace
}  // namespace hamletry
