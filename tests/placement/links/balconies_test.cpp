/*
 * Checks where balconies may hang, what their highlighters show, and which edits take them away.
 * Each test starts from the same small town, plays scripted clicks and compares the slots that
 * hold a balcony with slots worked out by hand. A voxel spans three slots each way, so voxel 5
 * covers slots 15 to 17, and the foot of storey 2 is slot level 6.
 */
#include "placement/links/balcony_placement_system.h"
#include "placement/links/link_test.h"

namespace hamletry {
namespace {

using enum SlotData;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A quay round a house of two storeys at (5, 5).
class Balconies : public LinkTest {
protected:
    Balconies() { OpenTown(); }

    // Begins with "new" because GiveWay calls it again for each case, and ends with the balcony
    // tool so that a test can click at once.
    void OpenTown() { Play("new\n fill 3 0 3 7 0 7\n tool large1\n fill 5 1 5 5 2 5\n tool balcony"); }
};

TEST_F(Balconies, HangOnlyAtTheFootOfASideWithAirBelow) {
    const auto& tool = The<BalconyPlacementSystem>();
    // The foot of the lower storey is refused because the quay lies right below it; the next click
    // is refused because it hits the middle of the side, not its foot.
    Play("click 5 1 5 back 0 -1");
    EXPECT_EQ(HighlightOf(tool), tool.notAllowedColor);
    Play("click 5 2 5 back 0 0");
    EXPECT_THAT(SlotsHolding(Balcony), IsEmpty());
    Play("click 5 2 5 back 1 -1\n wait 0.2");
    // Shift 1 picks the last third of voxel 5, slot x 17; z 14 is the last row of voxel 4, just
    // outside the back face.
    EXPECT_THAT(SlotsHolding(Balcony), ElementsAre(Int3(17, 6, 14)));
    // Each of the side's three slots shows what it would take there.
    EXPECT_EQ(HighlightOf(tool, 0), tool.allowedColor);
    EXPECT_EQ(HighlightOf(tool, 1), tool.alreadyExistsColor);
    EXPECT_EQ(HighlightOf(tool, 2), tool.allowedColor);
    Play("hover 5 2 5 back 0 -1\n wait 0.2");
    // The cursor is now on the middle third, yet highlighter 1 still stands for slot x 17: the
    // three keep their places along the side.
    EXPECT_EQ(HighlightOf(tool, 1), tool.alreadyExistsColor);
}

TEST_F(Balconies, ShowTheSlotsOfTheSideUnderTheCursorEvenWhereAClickAddsNone) {
    const auto& tool = The<BalconyPlacementSystem>();
    Play("click 5 2 5 back 1 -1\n click 5 2 5 back -1 -1");
    // The top of the lower storey's side lies between the two balconies, and its own balcony slots are far below.
    Play("click 5 1 5 back 0 1\n wait 0.2");
    EXPECT_THAT(SlotsHolding(Balcony), SizeIs(2));
    // Highlighter 0 marks the middle slot, so its position is compared with the centre for shift
    // zero.
    const Int3 centre = BalconyPlacementSystem::GetBalconySlots({5, 1, 5}, Dir::Back, {0, 0, 0});
    EXPECT_EQ(tool.highlighters.at(0)->Owner().Position(), Grid3By3::GetPositionFromSlotCoordinates(centre));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(HighlightOf(tool, i), tool.notAllowedColor);
}

TEST_F(Balconies, FillTheCornerBetweenTwoLedgesForAsLongAsBothStand) {
    // On a right face the first shift is the height and the second runs along z, so "-1 1" is the
    // foot at slot z 17. On a forward face the first runs along x.
    Play("click 5 2 5 forward 1 -1\n click 5 2 5 right -1 1\n click 5 2 5 right -1 0");
    EXPECT_THAT(SlotsHolding(Balcony), ElementsAre(Int3(17, 6, 18), Int3(18, 6, 16), Int3(18, 6, 17), Int3(18, 6, 18)));
    Play("rightclick 5 2 5 forward 1 -1");
    // Slot (18, 6, 18) was never clicked: it filled itself between x 17 and z 17, and goes when
    // the forward ledge goes, while the two on the right stay.
    EXPECT_THAT(SlotsHolding(Balcony), ElementsAre(Int3(18, 6, 16), Int3(18, 6, 17)));
}

TEST_F(Balconies, GiveWay) {
    // A tile in the voxel below or above the ledge removes it, as do stairs below; a door behind
    // it or a ladder on the storey below leaves it.
    const std::pair<const char*, std::size_t> leftAfter[] = {
        {"clear 5 2 5 5 2 5", 0},
        {"tool stone\n fill 5 1 4 5 1 4", 0},
        {"tool large2\n fill 5 3 4 5 3 4", 0},
        {"tool stairs\n click 5 1 5 back", 0},
        {"tool road\n mode erase\n click 5 2 5 back 0 -1", 0},
        {"tool door\n click 5 2 5 back", 1},
        {"tool ladder\n click 5 1 5 back", 1},
    };
    for (const auto& [edit, left] : leftAfter) {
        SCOPED_TRACE(edit);
        OpenTown();
        Play("click 5 2 5 back 0 -1");
        ASSERT_THAT(SlotsHolding(Balcony), SizeIs(1));
        Play(edit);
        EXPECT_THAT(SlotsHolding(Balcony), SizeIs(left));
        ExpectPiecesOnExactlyTheirSlots();
    }
}

}  // namespace
}  // namespace hamletry
