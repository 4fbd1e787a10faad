/*
 * Paints roads on a quay and reads back the kind of each floor slot, along with the names of the
 * drawn pieces. A road voxel marks its middle slot and reaches out through the slots between to
 * neighbours, doors and links; four in a square fill up as a plaza, and runs between a plaza and a
 * door or another plaza turn private. The random test compares the marks with a fresh PathSurvey,
 * which does not depend on the order of the edits.
 */
#include "engine/core/random.h"
#include "placement/ground_test.h"
#include "placement/roads/road_placement_system.h"
#include "world/grids/path_survey.h"
#include "world/grids/utilities.h"

namespace hamletry {
namespace {

using enum SlotData;

class Roads : public GroundTest {
protected:
    Roads() { Play("tool road"); }

    /// From the middle of the quay's first voxel: 'r' is rural, 'p' private, and '#' plaza.
    static Rows Floor(int width, int depth) {
        // Voxel 10 covers slots 30 to 32, so its middle is 31, and voxel middles appear at columns
        // 0, 3, 6 and so on. The rows run from the largest z down.
        return Map({31, 3, 31}, {width, depth}, [](Int3 slot) {
            const SlotData kind = Grid3By3::GetData(slot);
            return kind == Road_Rural ? 'r' : kind == Road_Private ? 'p' : kind == Road_Plaza ? '#' : '.';
        });
    }

    // An empty string means that no piece is drawn at the slot.
    static std::string PieceAt(Int3 slot) {
        const auto* piece = The<RoadPlacementSystem>().placedGraphicsDict.Find(slot);
        return piece ? (*piece)->name : "";
    }

    void PaintPlaza() { ClickOnQuay({{10, 10}, {11, 10}, {10, 11}, {11, 11}}); }
};

TEST_F(Roads, JoinTheirNeighboursAndPartFromThemAgain) {
    ClickOnQuay({{10, 10}});
    EXPECT_EQ(PieceAt({31, 3, 31}), "Track patch");
    // The last voxel is clicked twice on purpose: the repeat must change nothing.
    ClickOnQuay({{11, 10}, {12, 10}, {11, 11}, {11, 11}});
    EXPECT_EQ(Floor(8, 4), (Rows{"...r....", "...r....", "...r....", "rrrrrrr."}));
    EXPECT_EQ(PieceAt({31, 3, 31}), "Track end");
    EXPECT_EQ(PieceAt({34, 3, 31}), "Track fork");

    Erase({11, 10});
    // The slots between the voxels go with the erased one, which leaves three single middles.
    EXPECT_EQ(Floor(8, 4), (Rows{"...r....", "........", "........", "r.....r."}));
    EXPECT_EQ(PieceAt({31, 3, 31}), "Track patch");
    EXPECT_EQ(PieceAt({34, 3, 31}), "");
}

TEST_F(Roads, FourInASquareMakeAPlazaThatFallsBackToRoad) {
    ClickOnQuay({{12, 10}});
    PaintPlaza();
    // The paving spans the middles of the four voxels, 4 by 4 slots, and not the whole voxels.
    EXPECT_EQ(Floor(7, 4), (Rows{"####...", "####...", "####...", "####rrr"}));
    EXPECT_EQ(PieceAt({32, 3, 32}), "Plaza crossing");
    Erase({11, 11});
    EXPECT_EQ(Floor(7, 4), (Rows{"r......", "r......", "r......", "rrrrrrr"}));
    EXPECT_EQ(PieceAt({31, 3, 31}), "Track bend");
}

TEST_F(Roads, FromADoorToAPlazaArePrivateWhileBothAreThere) {
    Play("tool large1\nfill 15 1 10 15 1 10\ntool door\nclick 15 1 10 left\ntool road");
    ClickOnQuay({{14, 10}, {13, 10}, {12, 10}, {13, 11}});
    // Voxel 14 has its middle at slot 43, the thirteenth column; the fourteenth is the slot that
    // reaches on to the door.
    EXPECT_EQ(Floor(14, 2), (Rows{".........r....", "......rrrrrrrr"}));
    PaintPlaza();
    const Rows marked{"####.....r....", "####pppppppppp"};
    // The spur at voxel (13, 11) leads to no door or plaza, so it stays rural beside the private
    // run.
    EXPECT_EQ(Floor(14, 2), marked);
    EXPECT_EQ(PieceAt({44, 3, 31}), "Stepping stones to a door");

    Erase({12, 10});
    EXPECT_EQ(Floor(14, 2), (Rows{"####.....r....", "####.....rrrrr"}));
    ClickOnQuay({{12, 10}});
    EXPECT_EQ(Floor(14, 2), marked);

    Play("tool window\nclick 15 1 10 left");
    // With the door gone, the run loses its mark and also the slot that reached out to the door.
    EXPECT_EQ(Floor(14, 2), (Rows{"####.....r....", "####rrrrrrrrr."}));
    Play("tool door\nclick 15 1 10 left");
    EXPECT_EQ(Floor(14, 2), marked);
}

TEST_F(Roads, BetweenTwoPlazasArePrivate) {
    PaintPlaza();
    ClickOnQuay({{13, 10}, {14, 10}, {13, 11}, {14, 11}, {12, 10}});
    EXPECT_EQ(Floor(13, 1), Rows{"####ppppp####"});
}

TEST_F(Roads, AreMarkedAfterAnyEditsAsAFreshSearchWouldMarkThem) {
    Play("tool large1\nfill 17 1 10 17 1 14\ntool door\nclick 17 1 10 left\nclick 17 1 13 left\ntool road");
    // Searches over rural and private slots alike, so the result does not lean on the marks that
    // are being checked.
    const auto runsFrom = [](Int3 start, SlotKinds ends) {
        return PathSurvey(start, Utilities::Rules_SmallGrid(std::move(ends), {Road_Rural, Road_Private}, 50));
    };
    RandomStream random(3);
    int checked = 0;
    for (int edit = 0; edit < 600; ++edit) {
        const Int2 place(random.Range(10, 17), random.Range(10, 15));
        const Int3 center = CenterFloorSlot({place.x, 1, place.y});
        if (Grid3By3::Holds(center, AnyRoad)) {
            // What an erasure leaves behind is checked later, by the search over the whole grid
            // after the next click that makes no plaza.
            Erase(place);
            continue;
        }
        ClickOnQuay({place});
        if (Grid3By3::Holds(center, Road_Plaza)) continue;
        // First finds the doors and plazas that the new road reaches, then searches from each of
        // them to the plazas. A door with no plaza in reach gives no path and so asks for no
        // private slots.
        for (const Int3 end : runsFrom(center, {Door_Decoration, Road_Plaza}).LastCells())
            for (const Int3 slot : runsFrom(end, {Road_Plaza}).CellsOnPaths()) {
                ASSERT_EQ(Grid3By3::GetData(slot), Road_Private) << fmt::format("{} after edit {}", slot, edit);
                ++checked;
            }
        // And nothing else is private: every private slot lies on a run to a plaza.
        Grid3By3::GridDataArray.ForEach([&](Int3 slot, SlotData kind) {
            if (kind != Road_Private) return;
            bool onRun = false;
            // A private slot that touches a door or a plaza is accepted without a search.
            for (const Int3 side : LevelEditorComponent::Neighbours)
                if (Grid3By3::Holds(slot + side, Door_Decoration) || Grid3By3::Holds(slot + side, Road_Plaza))
                    onRun = true;
            for (const Int3 end : runsFrom(slot, {Door_Decoration, Road_Plaza}).LastCells())
                for (const Int3 on : runsFrom(end, {Road_Plaza}).CellsOnPaths()) onRun |= on == slot;
            EXPECT_TRUE(onRun) << fmt::format("{} after edit {}", slot, edit);
        });
        // The checks inside the callback cannot leave the test themselves, so it stops here after
        // the first edit that fails.
        if (HasFailure()) return;
    }
    // Makes sure that the random edits did produce private runs to compare.
    EXPECT_GT(checked, 500);
}

TEST_F(Roads, GiveWayToTilesAndLieOnStoneOnly) {
    ClickOnQuay({{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}});
    Play("tool large1\nfill 11 1 10 11 1 10\nclear 13 0 10 13 0 10");
    // Voxels 11 and 13 lose their roads, and with them the slots that joined the rest, so the
    // middles at 31, 37 and 43 stand alone.
    EXPECT_EQ(Floor(13, 1), Rows{"r.....r.....r"});
    Play("tool road\nclick 11 1 10 up\nclick 13 -1 10 up");
    EXPECT_EQ(The<RoadPlacementSystem>().placedGraphicsDict.size(), 3u);
    Play("tool stone\nmode erase\nclick 10 0 10 up");
    EXPECT_EQ(Floor(1, 1), Rows{"."});
}

TEST_F(Roads, ReachOutToTheFootAndTheTopOfALadder) {
    Play("tool stone\nfill 11 1 10 11 1 10\ntool road\nclick 10 0 10 up\nclick 11 1 10 up");
    // The foot lies between the lower road's middle, slot 31, and the wall that begins at 33. The
    // top is the edge slot of the upper block, one voxel or three slots higher.
    const Int3 foot(32, 3, 31), top(33, 6, 31);
    Play("tool ladder\nclick 11 1 10 left");
    EXPECT_EQ(Grid3By3::GetData(foot), Road_Rural);
    EXPECT_EQ(PieceAt(top), "Track to a link");
    Play("rightclick 11 1 10 left");
    EXPECT_FALSE(Grid3By3::Holds(foot, AnyRoad));
    EXPECT_FALSE(Grid3By3::Holds(top, AnyRoad));
}

TEST_F(Roads, ReachOutToANewBridgeAndAreRedrawn) {
    Play("tool stone\nfill 20 0 12 20 0 12\ntool road\nclick 17 0 12 up");
    const Int3 center(52, 3, 37), stub(53, 3, 37);
    Play("tool bridge\nclick 17 0 12 up\nmarker bridge right");
    EXPECT_EQ(PieceAt(stub), "Track to a link");
    EXPECT_EQ(PieceAt(center), "Track end");
    // Clearing the far bank takes the bridge's support, so the near road must draw back to a lone
    // patch.
    Play("clear 20 0 12 20 0 12");
    EXPECT_EQ(PieceAt(stub), "");
    EXPECT_EQ(PieceAt(center), "Track patch");
}

}  // namespace
}  // namespace hamletry
