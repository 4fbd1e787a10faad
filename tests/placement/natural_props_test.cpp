/*
 * Paints forest on a quay and checks what the voxels turn into: ponds where four make a square,
 * rivers on chains between ponds, and trees elsewhere. Land reads the block types back as rows of
 * letters, while placedGraphicsDict tells which voxels have a drawn piece; the random test holds
 * the two against each other. Edits go through the player's clicks or straight to AddBlock and
 * RemoveBlock, and drawing may lag behind them, so some tests step or wait before they look.
 */
#include "content/town/block_types.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "placement/ground_test.h"
#include "placement/nature/natural_props_placement_system.h"

namespace hamletry {
namespace {

class Nature : public GroundTest {
protected:
    Nature() { Play("tool forest"); }

    /// From the quay's first voxel: 'T' is forest, 'O' pond, and '~' river.
    static Rows Land(int width, int depth) {
        // The rows come out with the largest z first, so the last string is the row at z = 10.
        return Map({10, 1, 10}, {width, depth}, [](Int3 voxel) {
            const BlockType type = VoxelGrid3By3::GetData(voxel);
            return type == Blocks::Forest ? 'T' : type == Blocks::Pond ? 'O' : type == Blocks::River ? '~' : '.';
        });
    }

    // Leaves squares at x = 10 to 11 and x = 15 to 16. The voxels at x = 12 to 14 in the row z =
    // 10 join them, and (13, 11) is a side branch that stays forest.
    void PaintTwoPondsAndARiver() {
        ClickOnQuay({{10, 10}, {11, 10}, {10, 11}, {11, 11}, {15, 10}, {16, 10}, {15, 11}, {16, 11}});
        ClickOnQuay({{12, 10}, {13, 10}, {13, 11}, {14, 10}});
    }

    NaturalPropsPlacementSystem& nature = The<NaturalPropsPlacementSystem>();
};

TEST_F(Nature, SquaresBecomePondsAndChainsBetweenThemRivers) {
    PaintTwoPondsAndARiver();
    const Rows joined{"OO.T.OO", "OO~~~OO"};
    EXPECT_EQ(Land(7, 2), joined);
    Erase({14, 10});
    EXPECT_EQ(Land(7, 2), (Rows{"OO.T.OO", "OOTT.OO"}));
    ClickOnQuay({{14, 10}});
    EXPECT_EQ(Land(7, 2), joined);
    // Three voxels are no square, so the right pond falls back to forest. The chain then has a
    // pond at one end only and stops being a river.
    Erase({16, 11});
    EXPECT_EQ(Land(7, 2), (Rows{"OO.T.T.", "OOTTTTT"}));
}

TEST_F(Nature, OneVoxelBetweenTwoPondsIsARiver) {
    ClickOnQuay({{10, 10}, {11, 10}, {10, 11}, {11, 11}, {13, 10}, {14, 10}, {13, 11}, {14, 11}, {12, 10}});
    EXPECT_EQ(Land(5, 2), (Rows{"OO.OO", "OO~OO"}));
}

TEST_F(Nature, GivesWayToTilesAndColumnsAndGoesWithItsGround) {
    ClickOnQuay({{10, 10}, {12, 10}, {14, 10}, {16, 10}});
    EXPECT_EQ(Grid3By3::GetData({42, 3, 30}), SlotData::LargeProp);
    std::vector<Int3> removed;
    const auto listening = nature.OnBlockRemoved_Event.Subscribe([&](Int3 voxel) { removed.push_back(voxel); });

    // Four ways to lose a wood, one for each painted voxel: a tile in its place, its ground
    // cleared, a tile one level above it, and the eraser. The removals are expected in this same
    // order.
    Play(
        "tool large1\nfill 10 1 10 10 1 10\nclear 12 0 10 12 0 10\nfill 14 2 10 14 2 10\nmode erase\nclick 16 0 10 up");
    EXPECT_THAT(removed, testing::ElementsAre(Int3(10, 1, 10), Int3(12, 1, 10), Int3(14, 1, 10), Int3(16, 1, 10)));
    EXPECT_NE(Grid3By3::GetData({43, 3, 31}), SlotData::LargeProp);
    // Under the raised tile, on a roof and where the ground is gone, nothing may grow.
    Play("tool forest\nclick 14 0 10 up\nclick 10 1 10 up\nclick 12 -1 10 up");
    EXPECT_TRUE(nature.placedGraphicsDict.empty());
}

TEST_F(Nature, GrowsNowhereABridgePasses) {
    Play(
        "tool stone\nfill 10 1 10 10 1 10\nfill 13 1 10 13 1 10\ntool bridge\nclick 10 1 10 up\n"
        "marker bridge right\ntool forest\nclick 11 0 10 up\nclick 12 0 10 up");
    EXPECT_EQ(Land(4, 1), Rows{"...."}) << "under the deck";
    // The second marker command frees the ground, and the same two clicks that failed before now
    // plant.
    Play("tool bridge\nclick 10 1 10 up\nmarker bridge right right\ntool forest\nclick 11 0 10 up\nclick 12 0 10 up");
    EXPECT_EQ(Land(4, 1), Rows{".TT."});
}

TEST_F(Nature, TreesStayPutWhenANeighbourIsPainted) {
    ClickOnQuay({{10, 10}});
    // Holds on to the piece itself and not to its place in the dictionary: a redrawn neighbour
    // would put a new piece under the same key, and this reference would no longer be valid.
    const Ref<VoxelGridGraphicalPiece> trees = *nature.placedGraphicsDict.Find({10, 1, 10});
    ClickOnQuay({{11, 10}});
    EXPECT_TRUE(trees);
}

TEST_F(Nature, ManyBlocksAreDrawnOverSeveralFrames) {
    Play("tool stone\nfill 0 0 0 31 0 2");
    // Every other voxel in two rows that do not touch gives 16 times 2, or 32 lone blocks, with no
    // pond among them.
    for (const int z : {0, 2})
        for (int x = 0; x < 32; x += 2) nature.AddBlock({x, 1, z});
    // The first count is taken before any step, so 14 pieces are drawn at once, 15 more after one
    // step, and the last 3 after another.
    for (const std::size_t drawn : {14u, 29u, 32u}) {
        EXPECT_EQ(nature.placedGraphicsDict.size(), drawn);
        player.Step();
    }
}

TEST_F(Nature, PeopleKeepOutOfWaterAndTrunks) {
    PaintTwoPondsAndARiver();
    player.Wait(1.5f);
    const auto way = [](Int3 slot) { return IsWalkable(slot) ? '.' : 'x'; };
    // A voxel is three slots wide. Slots 33 to 35 belong to a pond voxel and are closed
    // throughout; slots 36 to 41 are river, closed along the middle row with both banks open.
    EXPECT_EQ(Map({33, 3, 30}, {9, 3}, way), (Rows{"xxx......", "xxxxxxxxx", "xxx......"}));
    EXPECT_THAT(Map({39, 3, 33}, {3, 3}, way), testing::Contains(testing::HasSubstr("x")));
    Erase({12, 10});
    player.Wait(1.5f);
    EXPECT_TRUE(IsWalkable({37, 3, 31}));
}

TEST_F(Nature, UndergrowthKeepsOffTheCoping) {
    // The quay's edge all round, in every grove and turn that the pieces pick.
    for (int x = 10; x <= 17; ++x) ClickOnQuay({{x, 10}, {x, 14}});
    for (int z = 11; z <= 13; ++z) ClickOnQuay({{10, z}, {17, z}});
    // Two long sides of 8 and two short ones of 3 without the corners make 22.
    ASSERT_EQ(nature.placedGraphicsDict.size(), 22u);
    // Three units to a voxel: 10 * 3 + 0.34 is 30.34, and the far sides are 18 * 3 - 0.34 and 15 *
    // 3 - 0.34.
    player.Wait(1.5f);
    // The turf of the quay, inside the coping's 0.34; its floor is at y = 3.
    const Vec2 least(30.34f, 30.34f), most(53.66f, 44.66f);
    int low = 0;
    for (const auto& [voxel, piece] : nature.placedGraphicsDict)
        for (const MeshRenderer* renderer : piece->Owner().GetAllInChildren<MeshRenderer>()) {
            if (!renderer->Owner().IsActive()) continue;
            for (const Vertex& vertex : renderer->GetMesh()->vertices) {
                const Vec3 at = renderer->Owner().TransformPoint(vertex.position);
                // Parts higher than this may hang over the edge; the rule is for what grows near
                // the ground.
                if (at.y > 3.6f) continue;
                ++low;
                ASSERT_TRUE(glm::all(glm::greaterThanEqual(Vec2(at.x, at.z), least)) &&
                            glm::all(glm::lessThanEqual(Vec2(at.x, at.z), most)))
                    << fmt::format("{} of the piece at {}", at, voxel);
            }
        }
    // Guards against an empty success, should the loops find no low vertices to check.
    EXPECT_GT(low, 1000);
}

TEST_F(Nature, AnyPaintingEndsInSoundPondsWithTheRightPieces) {
    RandomStream random(3);
    for (int edit = 0; edit < 400; ++edit) {
        const Int3 edited(random.Range(10, 18), 1, random.Range(10, 15));
        // Adds where adding is allowed and otherwise removes, so the town keeps growing and
        // shrinking under a fixed seed that repeats the same edits each run.
        nature.CheckIfAllowed(edited).allowed ? nature.AddBlock(edited) : nature.RemoveBlock(edited);
        player.Step(4);
        for (Int3 voxel(10, 1, 10); voxel.x < 18; ++voxel.x)
            for (voxel.z = 10; voxel.z < 15; ++voxel.z) {
                const auto grows = [&](Int3 offset) { return nature.CheckIfAllowed(voxel + offset).alreadyExists; };
                const auto fills = [&](const Quadrant& square) { return std::ranges::all_of(square, grows); };
                const BlockType type = VoxelGrid3By3::GetData(voxel);
                const auto* piece = nature.placedGraphicsDict.Find(voxel);
                // A voxel must be a pond exactly when it is planted and at least one of the
                // squares around it is planted throughout.
                ASSERT_EQ(type == Blocks::Pond, grows(Int3(0)) && std::ranges::any_of(Quadrants, fills)) << edit;
                // The piece must match the block type too, and a voxel without a piece must be
                // empty.
                ASSERT_EQ(piece ? (*piece)->Owner().name : "Empty", type->name) << edit;
            }
    }
}

}  // namespace
}  // namespace hamletry
