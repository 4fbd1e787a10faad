/*
 * Checks bridges, which cross a gap between two tiles, and mini bridges, which join two
 * neighbouring tops. A test selects the near end with a click, then uses "marker" with a kind and
 * a direction; a further "right" there is the mouse button, which removes. Lengths are counted in
 * slots, three for each voxel crossed. The tables pair an edit or a setting with the number of
 * slots that must be left, and both kinds are also checked for pieces that match their slots.
 */
#include <fstream>

#include "engine/files/files.h"
#include "persistence/save_format.h"
#include "persistence/save_load_system.h"
#include "placement/links/bridge_placement_system.h"
#include "placement/links/link_test.h"

namespace hamletry {
namespace {

using enum SlotData;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Bridges : public LinkTest {
protected:
    /// Two rocks with three voxels of water between them, bridged from (3, 5) to the right.
    void BuildBridge() {
        // Voxels 4, 5 and 6 lie between the rocks, so the finished bridge holds 9 slots.
        Play("fill 3 0 5 3 0 5\n fill 7 0 5 7 0 5\n tool bridge\n click 3 0 5 up\n marker bridge right");
    }
    void BuildMiniBridge() {
        // The second top is cleared and laid again in large1 so that the two tops do not merge;
        // tops that merge, such as stone beside stone, take no mini bridge.
        Play("fill 3 0 5 4 1 5\n clear 4 1 5 4 1 5\n tool large1\n fill 4 1 5 4 1 5");
        Play("tool bridge\n click 3 1 5 up\n marker mini right");
    }
};

TEST_F(Bridges, SpanTheGapsThatTheirMarkersAllow) {
    // From voxel 3, a shore at 5 leaves one voxel to cross, 3 slots, and one at 9 leaves five, 15
    // slots. A neighbour at 4 leaves no gap, and at 10 the six voxels are too many. A shore one
    // level higher still counts.
    const std::pair<const char*, std::size_t> lengthTowards[] = {
        {"fill 5 0 5 5 0 5", 3},
        {"fill 9 0 5 9 0 5", 15},
        {"fill 6 1 5 6 1 5", 6},
        {"tool large1\n fill 6 1 5 6 1 5", 6},
        {"fill 4 0 5 4 0 5", 0},
        {"fill 10 0 5 10 0 5", 0},
        {"", 0},
    };
    for (const auto& [farShore, length] : lengthTowards) {
        SCOPED_TRACE(farShore);
        Play(fmt::format("new\n fill 3 0 5 3 0 5\n {}\n tool bridge\n click 3 0 5 up", farShore));
        const auto& tool = The<BridgePlacementSystem>();
        // Marker 1 follows the gap to the right; marker 3 has no shore to reach in any row and
        // must stay refused.
        EXPECT_EQ(HighlightOf(tool, 1), length > 0 ? tool.allowedColor : tool.notAllowedColor);
        EXPECT_EQ(HighlightOf(tool, 3), tool.notAllowedColor);
        Play("marker bridge right");
        EXPECT_THAT(SlotsHolding(Bridge), SizeIs(length));
        // A built bridge ends the selection, while a refused marker leaves the near end selected.
        EXPECT_EQ(tool.highlightedCoords, length > 0 ? NoCell : Int3(3, 0, 5));
    }
}

/// Over a quay from (3, 0, 5) to (7, 0, 5), between two piers of that many storeys at its ends.
constexpr const char* Quay = "fill 3 0 5 7 0 5\n fill 3 1 5 3 {0} 5\n fill 7 1 5 7 {0} 5\n tool forest";

TEST_F(Bridges, PassOverNoWoodNorPond) {
    // One storey puts the bridge low enough for wood in its path to stop it, but wood in the rows
    // beside it does not. With two storeys the bridge passes above the same wood.
    const std::tuple<int, const char*, std::size_t> cases[] = {
        {1, "", 9},
        {1, "click 4 0 5 up", 0},
        {1, "click 5 0 5 up", 0},
        {1, "click 6 0 5 up", 0},
        {1, "click 5 0 6 up\n click 4 0 4 up", 9},
        {1, "click 5 0 5 up\n click 6 0 5 up\n click 5 0 6 up\n click 6 0 6 up", 0},
        {2, "click 4 0 5 up\n click 5 0 5 up\n click 6 0 5 up", 9},
    };
    for (const auto& [storeys, wood, length] : cases) {
        SCOPED_TRACE(wood);
        // The inner format puts the storeys into both piers of the quay; the outer one adds the
        // wood and clicks the top voxel of the left pier, whose height equals the number of
        // storeys.
        Play(fmt::format("new\n {}\n {}\n tool bridge\n click 3 {} 5 up", fmt::format(Quay, storeys), wood, storeys));
        const auto& tool = The<BridgePlacementSystem>();
        EXPECT_EQ(HighlightOf(tool, 1), length > 0 ? tool.allowedColor : tool.notAllowedColor);
        Play("marker bridge right");
        EXPECT_THAT(SlotsHolding(Bridge), SizeIs(length));
    }
}

// As a town was saved before bridges kept clear of woods.
TEST_F(Bridges, LaidThroughAWoodInAnOlderTownStillLoadAndGo) {
    Play(fmt::format(Quay, 1) + "\n click 4 0 5 up\n click 5 0 5 up\n click 6 0 5 up\n wait 1");
    SaveDataSerializable town = SaveLoadSystem::Instance->Records();
    // The tool would refuse this bridge, so its slots are written into the records by hand. x 12
    // to 20 covers voxels 4 to 6, level 5 is the top slot of a pier of one storey, and z 16 is the
    // middle of voxel 5.
    for (int x = 12; x < 21; ++x) town.smallGridDataList.push_back({{x, 5, 16}, Bridge});
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the town is loaded.
    std::ofstream(Files::DataFolder() / "Wooded.json") << SaveFormat::Write(town);

    Play("new\n load Wooded\n wait 1\n tool bridge\n click 3 1 5 up");
    EXPECT_THAT(SlotsHolding(Bridge), SizeIs(9));
    // Three clicks with the forest tool hold 9 slots each; neither loading nor removing the bridge
    // may change these 27.
    EXPECT_THAT(SlotsHolding(LargeProp), SizeIs(27));
    const auto& tool = The<BridgePlacementSystem>();
    EXPECT_EQ(HighlightOf(tool, 1), tool.alreadyExistsColor);
    // The first marker removes the bridge; the second tries to build it again and must fail, as
    // the wood is still in the way.
    Play("marker bridge right right\n click 3 1 5 up\n marker bridge right");
    EXPECT_THAT(SlotsHolding(Bridge), IsEmpty());
    EXPECT_THAT(SlotsHolding(LargeProp), SizeIs(27));
}

TEST_F(Bridges, GoWithWhatCarriesThem) {
    // A tile at level 0 takes the middle three slots and leaves 3 on each side of it, hence 6; a
    // tile one level up, resting on the bridge, removes it all. A right click on the rock itself
    // leaves the bridge alone.
    const std::pair<const char*, std::size_t> slotsLeftAfter[] = {
        {"click 7 0 5 up\n marker bridge left right", 0},
        {"tool road\n mode erase\n click 3 0 5 right", 0},
        {"clear 3 0 5 3 0 5", 0},
        {"clear 7 0 5 7 0 5", 0},
        {"tool stone\n fill 5 1 5 5 1 5", 0},
        {"tool stone\n fill 5 0 5 5 0 5", 6},
        {"rightclick 3 0 5 right", 9},
    };
    for (const auto& [edit, left] : slotsLeftAfter) {
        SCOPED_TRACE(edit);
        Play("new");
        BuildBridge();
        Play(edit);
        EXPECT_THAT(SlotsHolding(Bridge), SizeIs(left));
        ExpectPiecesOnExactlyTheirSlots();
    }
}

TEST_F(Bridges, KeepACrossingUntilBothAreGone) {
    Play("fill 5 0 3 5 0 3\n fill 5 0 7 5 0 7");
    BuildBridge();
    Play("click 5 0 3 up\n marker bridge forward");
    // Two bridges of 9 slots share the one where they cross: 9 + 9 - 1 = 17. Removing one must
    // leave the shared slot to the other, so 9 remain.
    EXPECT_THAT(SlotsHolding(Bridge), SizeIs(17));
    Play("click 3 0 5 up\n marker bridge right right");
    EXPECT_THAT(SlotsHolding(Bridge), SizeIs(9));
    // Removed from the far end this time, since either end can be selected.
    Play("click 5 0 7 up\n marker bridge back right");
    EXPECT_THAT(SlotsHolding(Bridge), IsEmpty());
}

TEST_F(Bridges, CanBeRemovedWhereATileOnceCutAnother) {
    BuildBridge();
    // The tile splits the bridge and is then taken away, so the second bridge is built where
    // pieces of the first once stood.
    Play("tool stone\n fill 5 0 5 5 0 5\n clear 5 0 5 5 0 5");
    BuildBridge();
    ASSERT_THAT(SlotsHolding(Bridge), SizeIs(9));
    Play("click 3 0 5 up\n marker bridge right right");
    EXPECT_THAT(SlotsHolding(Bridge), IsEmpty());
}

TEST_F(Bridges, AreBuiltAndRemovedByTouch) {
    Play("device mobile\n new");
    BuildBridge();
    // An EXPECT, so that a failure here still lets the test go on and set the device back to pc.
    EXPECT_THAT(SlotsHolding(Bridge), SizeIs(9));
    Play("click 3 0 5 up\n marker bridge right right\n device pc");
    EXPECT_THAT(SlotsHolding(Bridge), IsEmpty());
}

TEST_F(Bridges, MiniOnesJoinOnlyBareTopsThatDoNotMerge) {
    // Stone beside stone and large2 beside large2 merge, while random1 beside random1 does not.
    // The last three rows cover the far top with a tile, a wood or a flight of stairs.
    const std::tuple<const char*, const char*, const char*, bool> cases[] = {
        {"stone", "large1", "", true},
        {"random1", "random1", "", true},
        {"stone", "stone", "", false},
        {"large2", "large2", "", false},
        {"stone", "large1", "fill 4 2 5 4 2 5", false},
        {"large1", "stone", "tool forest\n click 4 1 5 up", false},
        {"large1", "stone", "fill 5 2 5 5 2 5\n tool stairs\n click 5 2 5 left", false},
    };
    for (const auto& [near, far, more, joined] : cases) {
        Play(fmt::format("new\n tool {}\n fill 3 1 5 3 1 5\n tool {}\n fill 4 1 5 4 1 5\n {}", near, far, more));
        Play("tool bridge\n click 3 1 5 back\n marker mini right");
        EXPECT_THAT(SlotsHolding(Mini_Bridge), SizeIs(joined ? 2 : 0)) << near << ", " << far << ", " << more;
    }
}

TEST_F(Bridges, MiniOnesGoWithEitherTop) {
    for (const char* edit :
         {"click 4 1 5 back\n marker mini left right", "clear 3 1 5 3 1 5", "clear 4 1 5 4 1 5",
          "tool stone\n fill 3 2 5 3 2 5", "tool large1\n fill 4 2 5 4 2 5", "tool forest\n click 3 1 5 up"}) {
        SCOPED_TRACE(edit);
        Play("new");
        BuildMiniBridge();
        // Slot x 11 is the last of voxel 3 and x 12 the first of voxel 4, so there is one slot on
        // each top; level 6 is the floor above storey 1.
        ASSERT_THAT(SlotsHolding(Mini_Bridge), ElementsAre(Int3(11, 6, 16), Int3(12, 6, 16)));
        Play(edit);
        EXPECT_THAT(SlotsHolding(Mini_Bridge), IsEmpty());
        ExpectPiecesOnExactlyTheirSlots();
    }
}

}  // namespace
}  // namespace hamletry
