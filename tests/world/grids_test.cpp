/*
 * Tests the voxel grid, the finer slot grid and the tables that choose pieces and corner models.
 * The Grids fixture registers two Listener systems; tests write slots through Grid3By3, call
 * UpdateAllSystems to deliver the changes and compare what each Listener heard. Delivery order
 * matters, because a Listener answers a column with a write of its own. The CornerTable tests need
 * no scene and inspect a LookUpTable directly.
 */
#include "content/town/block_types.h"
#include "content/town/pieces.h"
#include "engine/files/files.h"
#include "engine/scene/scene.h"
#include "player/temporary_folder.h"
#include "support/scene_test.h"
#include "world/grids/voxel_grid_3by3.h"
#include "world/lookup/corner_table.h"
#include "world/placement/grid_3by3_slot_base.h"

namespace hamletry {
namespace {

using enum SlotData;
using testing::ElementsAre;

/// Notes the changes it hears of, and answers a column with a fence above it.
class Listener : public Grid3By3SlotBase {
public:
    std::vector<std::pair<SlotData, SlotData>> heard;
    bool deliversOnce = false;  ///< Hands on the batch itself after its first answer, as the small props do.

    void OnGrid3By3SlotDataChanged(Int3 slot, SlotData oldData, SlotData newData) override {
        heard.emplace_back(oldData, newData);
        if (newData == Column) Grid3By3::AddData(slot + Dir::Up, Fence);
        // The flag is cleared before the nested call, which brings the same column back to this
        // listener; clearing it afterwards would deliver again without end.
        if (newData == Column && std::exchange(deliversOnce, false)) Grid3By3::UpdateAllSystems();
    }
};

class Grids : public SceneTest {
protected:
    Grids() {
        Scene::Open([this] {
            Object& root = Object::Create("Grids");
            auto& editor = root.Add<LevelEditorComponent>();
            editor.voxelGrid = std::make_shared<VoxelGrid>(Int3(3));
            editor.tileSize = Vec3(3);
            root.Add<VoxelGrid3By3>().emptySlotType = Blocks::Empty;
            first = Object::Create("First").Add<Listener>();
            second = Object::Create("Second").Add<Listener>();
            // The order of this list is the order of delivery: first hears a batch before second
            // does.
            root.Add<Grid3By3>().allSmallGridPlacementSystemsList = {first, second};
        });
    }

    Ref<Listener> first, second;
    // Three voxels of three slots give indices 0 to 8 on each axis, so 4 is the centre and its
    // neighbours are all inside.
    const Int3 middle{4, 4, 4};
};

TEST_F(Grids, WildcardsAcceptKindsByTheirNames) {
    // Each row holds pattern, value and verdict. The comparison has a direction: Ignore as pattern
    // accepts Empty, yet AnyRoad refuses Ignore as value.
    const std::tuple<SlotData, SlotData, bool> cases[] = {{AnyBuilding, RandomBuilding_Style2, true},
                                                          {AnyBuilding, LB_Center, false},
                                                          {AnyBuildingOrStone, Stone_Style1, true},
                                                          {AnyLargeBuilding, RandomBuilding_Style1, false},
                                                          {AnyBuilding, AnyLargeBuilding, true},
                                                          {Ignore, Empty, true},
                                                          {AnyRoad, Ignore, false},
                                                          {Road_Rural, Road_Plaza, false},
                                                          {Fence, Fence, true},
                                                          {AnyLadder, SlotData{99999}, false}};
    for (const auto& [pattern, value, accepted] : cases)
        EXPECT_EQ(Grid3By3::CompareSlotData(pattern, value), accepted) << NameOf(pattern) << " " << NameOf(value);
}

TEST_F(Grids, OutsideEverythingIsEmptyAndStaysSo) {
    for (const Int3 outside : {Int3(-1, 0, 0), Int3(0, -1, 0), Int3(0, 0, 9)}) {
        Grid3By3::AddData(outside, Column);
        Grid3By3::AddData(outside, 1, Column);
        VoxelGrid3By3::AddData(outside, Blocks::Stone);
        EXPECT_EQ(Grid3By3::GetData(outside), Empty);
        EXPECT_EQ(VoxelGrid3By3::GetData(outside), Blocks::Empty);
    }
    EXPECT_TRUE(Grid3By3::SlotChangeInfoDict.empty());
    // Rounding towards zero would turn -0.01 into slot 0, which is inside the grid.
    EXPECT_EQ(Grid3By3::GetSlotCoordinatesFromPosition({-0.01f, 5, 5}), NoCell);
}

TEST_F(Grids, CountsTheSlotsThatHoldEachKind) {
    Grid3By3::AddData(middle, Fence);
    Grid3By3::AddData(middle + Dir::Up, Fence);
    Grid3By3::AddData(middle + Dir::Up, Column);
    Grid3By3::AddData({-1, 0, 0}, Fence);
    EXPECT_EQ(Grid3By3::CountOf(Fence), 1);
    EXPECT_EQ(Grid3By3::CountOf(Column), 1);
    // Counts are kept for exact kinds: a wildcard gives 0, and so does Empty, however many slots
    // are empty.
    EXPECT_EQ(Grid3By3::CountOf(AnyDecoration), 0);
    Grid3By3::RemoveData(middle);
    EXPECT_EQ(Grid3By3::CountOf(Fence), 0);
    EXPECT_EQ(Grid3By3::CountOf(Empty), 0);
}

TEST_F(Grids, ABatchHoldsTheLatestWriteAndAReactionReachesOnlyLaterSystems) {
    // Two writes to one slot before delivery become one change with the newest pair, so the step
    // from Empty to Balcony is not heard.
    Grid3By3::AddData(middle, Balcony);
    Grid3By3::AddData(middle, Column);
    Grid3By3::UpdateAllSystems();
    // A second delivery shows that first does not hear the fence late: it joined the batch after
    // first's turn and reached second alone.
    Grid3By3::UpdateAllSystems();
    EXPECT_THAT(first->heard, ElementsAre(std::pair(Balcony, Column)));
    EXPECT_THAT(second->heard, ElementsAre(std::pair(Balcony, Column), std::pair(Empty, Fence)));
}

TEST_F(Grids, ADeliveryFromWithinADeliveryHandsOnTheBatchSoFarAndKeepsAllOfItForInspection) {
    // First hears the column, adds the fence and delivers at once. That inner delivery gives both
    // listeners column and fence, and the outer one has nothing left for second, hence three
    // changes against two.
    first->deliversOnce = true;
    Grid3By3::AddData(middle, Column);
    Grid3By3::UpdateAllSystems();
    EXPECT_THAT(first->heard, ElementsAre(std::pair(Empty, Column), std::pair(Empty, Column), std::pair(Empty, Fence)));
    EXPECT_THAT(second->heard, ElementsAre(std::pair(Empty, Column), std::pair(Empty, Fence)));
    EXPECT_TRUE(Grid3By3::SlotChangeInfoDict.empty());
    // The pending changes are gone, but the lists keep the delivered column and fence until the
    // next UpdateAllSystems.
    EXPECT_EQ(Grid3By3::SlotChangeInfoList.size(), 2u);
    EXPECT_EQ(Grid3By3::GraphicsChangeInfoList.size(), 2u);

    Grid3By3::UpdateAllSystems();
    EXPECT_TRUE(Grid3By3::SlotChangeInfoList.empty());
}

TEST_F(Grids, TheDesignersRulesDecideWhereAPieceMayStandAndWhatItClears) {
    // The slot at x 0 has a neighbour outside the grid. It reads as Empty, which is allowed, yet
    // the border itself needs allowOnSideBounds.
    first->compatibleSideNeighbours = {Empty};
    EXPECT_FALSE(first->SlotIsCompatible({0, 4, 4}));
    first->allowOnSideBounds = true;
    EXPECT_TRUE(first->SlotIsCompatible({0, 4, 4}));

    // One to the right and one up, so it counts as a side neighbour only once the vertical flags
    // are set.
    const Int3 aslant = middle + Dir::Right + Dir::Up;
    Grid3By3::AddData(aslant, Fence);
    EXPECT_TRUE(first->SlotIsCompatible(middle));
    first->checkNeighborsVertically = first->clearSidesVertically = true;
    EXPECT_FALSE(first->SlotIsCompatible(middle));
    first->lowPrioritySideNeighbors = {Fence};
    first->ClearLowPriorityNeighbors(middle);
    EXPECT_EQ(Grid3By3::GetData(aslant), Empty);

    // The old kind matters as well as the new: Empty to Fence involves no road and reaches no
    // slot, while removing a road reaches 3 x 3 x 3 = 27.
    first->neighboringInfluencersList = {AnyRoad};
    EXPECT_EQ(first->GetInfluencesSlots(middle, Empty, Fence).size(), 0u);
    EXPECT_EQ(first->GetInfluencesSlots(middle, Road_Rural, Empty).size(), 27u);
}

TEST_F(Grids, APieceIsTurnedAndMirroredToFitItsNeighbours) {
    const SlotLegend legend({{'B', {Bridge}}, {'F', {Fence}}});
    const auto table = SlotTable({Piece(
        "Hook", [](Object&) {}, legend.Level({"? B ?", ". ? F", "? . ?"}))});
    Grid3By3::AddData(middle, Column);
    // Turning alone keeps the fence on the same side of the bridge, so for each direction one of
    // the two hands needs the piece mirrored.
    for (const Int3 bridge : LevelEditorComponent::Neighbours) {
        for (const int hand : {-1, 1}) {
            const Int3 fence = hand * LevelEditorComponent::PerpendicularDirections.at(bridge);
            Grid3By3::AddData(middle + bridge, Bridge);
            Grid3By3::AddData(middle + fence, Fence);
            const Ref<Object> piece = Grid3By3::CreateGraphicalPiece(middle, Column, table, {}, nullptr);
            EXPECT_EQ(Int3(piece->TransformPoint(Axis::Forward)), middle + bridge);
            EXPECT_EQ(Int3(piece->TransformPoint(Axis::Right)), middle + fence);
            Grid3By3::RemoveData(middle + bridge);
            Grid3By3::RemoveData(middle + fence);
        }
    }
    EXPECT_EQ(Grid3By3::CreateGraphicalPiece(middle, Column, table, SlotErrorPiece(), nullptr)->name, ErrorPieceName);
    EXPECT_EQ(Grid3By3::CreateGraphicalPiece(middle, Column, nullptr, {}, nullptr), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("Lookup table not found!"));
}

TEST(CornerTable, RecordsEveryCoverInEveryOrderAndRefusesAnElementThatFillsNothing) {
    LookUpTable table({{.configuration = "1???????", .canMirror = false}});
    table.CalculateSolutions();
    EXPECT_EQ(table.table[0].solutions.size(), 1u);
    // Three corners are set and the element fills one at a time, so there is a solution for each
    // order: 3 x 2 x 1 = 6.
    EXPECT_EQ(table.table[0b11001000].solutions.size(), 6u);
    EXPECT_EQ(table.table[0b00100000].solutions.size(), 0u);
    EXPECT_THAT(table.table[0b00001000].solutions.at(0).templatesToSpawn.at(0).transformations,
                ElementsAre(TransformTypes::Yrotation));

    // An element without a '1' would bring no cover nearer to completion, so it is refused with an
    // exception.
    EXPECT_THROW(LookUpTable({{.configuration = "0???????"}}).CalculateSolutions(), std::invalid_argument);
}

TEST(CornerTable, GroupsModelFilesByTheLastWordOfTheirNames) {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.path / "old");
    // Both corner files share a key although one lies in a subfolder, and "wall" has no dash and
    // counts whole. An empty last word or another extension leaves a file out.
    for (const char* name : {"quay-low-corner.fbx", "old/house-corner.fbx", "wall.fbx", "unnamed-.fbx", "a-corner.png"})
        ASSERT_FALSE(Files::Write(folder.path / name, ""));
    const LookUpTable table(std::vector<LookUpElement>{});
    EXPECT_THAT(table.GetFolderElements(folder.path),
                ElementsAre(testing::Pair("corner", testing::SizeIs(2)), testing::Pair("wall", testing::SizeIs(1))));
    EXPECT_THAT(table.GetFolderElements(folder.path / "missing"), testing::IsEmpty());
}

}  // namespace
}  // namespace hamletry
