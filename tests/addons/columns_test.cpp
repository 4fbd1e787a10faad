/*
 * Builds floating tiles from scripts and checks which slots hold columns afterwards. A voxel is
 * three slots wide on each axis, so voxel 5 covers slots 15 to 17, and the quay at y 0 ends at
 * slot level 2. Lines of columns that stand on the quay therefore start at level 3.
 */
#include "addons/addon_test.h"
#include "addons/columns/column_addon_system.h"

namespace hamletry {
namespace {

using enum SlotData;
using testing::UnorderedElementsAreArray;

class Columns : public AddonTest {
protected:
    /// Every slot of upright lines at these x and z, from one slot level up to but not including another.
    static std::vector<Int3> Lines(const std::vector<Int2>& places, int from, int to) {
        std::vector<Int3> slots;
        for (const Int2 place : places)
            for (int y = from; y < to; ++y) slots.emplace_back(place.x, y, place.y);
        return slots;
    }
    static void ExpectColumns(const std::vector<Int3>& slots) {
        EXPECT_THAT(SlotsHolding(Column), UnorderedElementsAreArray(slots));
        EXPECT_THAT(SlotsDrawnBy<ColumnAddonSystem>(), UnorderedElementsAreArray(slots));
    }

    const std::vector<Int2> corners{{15, 15}, {15, 17}, {17, 15}, {17, 17}};
};

// The tile at y 3 starts at slot level 9, so its columns fill 3 to 8. A neighbour at x 6 leaves
// the outer corners at 15 and 20; a tile at y 1 raises the foot to 6, and clearing the quay below
// lowers it to 0.
TEST_F(Columns, StandAtTheFreeCornersDownToTheNextTileOrTheGround) {
    Play("tool large1\nfill 5 3 5 5 3 5\nwait 1");
    ExpectColumns(Lines(corners, 3, 9));
    Play("fill 6 3 5 6 3 5\nwait 1");
    ExpectColumns(Lines({{15, 15}, {15, 17}, {20, 15}, {20, 17}}, 3, 9));
    Play("clear 6 3 5 6 3 5\ntool random2\nfill 5 1 5 5 1 5\nwait 1");
    ExpectColumns(Lines(corners, 6, 9));
    Play("clear 5 0 5 5 1 5\nwait 1");
    ExpectColumns(Lines(corners, 0, 9));
    Play("clear 5 3 5 5 3 5\nwait 1");
    ExpectColumns({});
}

TEST_F(Columns, PassToTheTileThatIsPutIntoThem) {
    // The stone takes slot levels 6 to 8 and splits each line: 3 to 5 below it are its own, 9 to
    // 11 stay with the large building.
    Play("tool large1\nfill 5 4 5 5 4 5\ntool stone\nfill 5 2 5 5 2 5\nwait 1");
    EXPECT_EQ(ColumnAddonSystem::placedColumnsDict.at({15, 3, 15}), TileType::Stone);
    EXPECT_EQ(ColumnAddonSystem::placedColumnsDict.at({15, 9, 15}), TileType::LargeBuilding_Style1);
    Play("clear 5 2 5 5 2 5\nwait 1");
    EXPECT_EQ(ColumnAddonSystem::placedColumnsDict.at({15, 3, 15}), TileType::LargeBuilding_Style1);
    ExpectColumns(Lines(corners, 3, 12));
}

TEST_F(Columns, CanStandAtEveryCorner) {
    for (auto* system : Scene::Root().GetAllInChildren<ColumnAddonSystem>()) system->useAllColumnsForEveryTile = true;
    Play("fill 5 2 5 6 2 5");
    EXPECT_EQ(SlotsHolding(Column).size(), 2u * 4 * 3);
}

TEST_F(Columns, GrowBackOnlyIntoAnEmptiedSlotAndBelongToTheirOwner) {
    // The plaza was there first, so the foot has never had an owner.
    const Int3 foot(15, 3, 15);
    Write({foot}, Road_Plaza);
    Play("tool large2\nfill 5 2 5 5 2 5");
    Write({foot}, SmallProps);
    EXPECT_EQ(Grid3By3::GetData(foot), SmallProps);

    Write({foot}, Road_Plaza);
    // Emptied rather than given to something else, the foot gets its column; clearing the tile
    // must then take that column too.
    Write({foot}, Empty);
    ExpectColumns(Lines(corners, 3, 6));
    Play("clear 5 2 5 5 2 5\nwait 1");
    ExpectColumns({});
}

TEST_F(Columns, CloseTheGapsThatStairsLeave) {
    Play("fill 6 1 5 6 1 5\ntool stairs\nclick 6 1 5 left\ntool stone\nfill 5 3 5 5 3 5");
    // Four corners with levels 3 to 8 make 24, so fewer proves that the stairs made a gap.
    ASSERT_LT(SlotsHolding(Column).size(), 24u);
    Play("tool stairs\nrightclick 6 1 5 left\nwait 1");
    ExpectColumns(Lines(corners, 3, 9));
}

}  // namespace
}  // namespace hamletry
