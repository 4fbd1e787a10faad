/*
 * Builds small tops, lets a ladder, bridge, balcony or stairs reach them, and compares the fences
 * around them with plans drawn in letters. Where no way reaches a top, no fence is expected. A
 * storey built from Origin covers slot levels 3 to 5, so its fences stand on level 6. The town
 * carries over between the steps of a test, so their order matters.
 */
#include "addons/addon_test.h"
#include "addons/fences/fence_addon_system.h"
#include "characters/navigation/pathfinding_system.h"

namespace hamletry {
namespace {

using enum SlotData;

class Fences : public AddonTest {
protected:
    /// The slots over so many voxels of the first storey: '#' for a fence, 'G' for a gate.
    static Plan Railings(Int2 voxels) {
        const auto& pieces = The<FenceAddonSystem>().placedGraphicsDict;
        Plan plan(3 * voxels.y, std::string(3 * voxels.x, '.'));
        for (const Int3 slot : SlotsHolding(Fence)) {
            // Only x and z are drawn, counted from the first slot of Origin. A fence outside the
            // plan makes at() throw, so a stray one fails the test instead of going unseen.
            const Int3 at = slot - 3 * Origin;
            plan.at(at.z).at(at.x) = (*pieces.Find(slot))->name == "Gate" ? 'G' : '#';
        }
        EXPECT_THAT(SlotsDrawnBy<FenceAddonSystem>(), testing::UnorderedElementsAreArray(SlotsHolding(Fence)));
        return plan;
    }
    const Plan none{"......", "......", "......"};
};

TEST_F(Fences, FollowTheEdgeOfATopWhileALadderReachesIt) {
    Play("tool large1");
    Build({"#"});
    Play("tool ladder\nclick 5 1 5 back\nwait 1");
    EXPECT_EQ(Railings({1, 1}), (Plan{"#G#", "#.#", "###"}));

    Play("tool large1");
    Build({" #", "#"});
    // In this L shape the inner corner at column 2 of row 2 stays open, because the top goes on to
    // both sides of it.
    EXPECT_EQ(Railings({2, 2}), (Plan{"#G####", "#....#", "#..###", "#.#...", "#.#...", "###..."}));

    Play("clear 5 1 6 5 1 6\nwait 1");
    EXPECT_EQ(Railings({2, 1}), (Plan{"#G####", "#....#", "######"}));

    Play("tool ladder\nrightclick 5 1 5 back\nwait 1");
    EXPECT_EQ(Railings({2, 1}), none);
}

TEST_F(Fences, GoFromThePartOfATopThatIsCutOff) {
    Play("tool large2");
    Build({"###"});
    Write(LadderBehind(Origin), Ladder_Back);
    Play("fill 6 2 5 6 2 5\nwait 1");
    // The new storey parts the top: the third voxel has no ladder and loses its fences, while the
    // first keeps its own.
    EXPECT_EQ(Railings({3, 1}), (Plan{"#G#......", "#........", "###......"}));
    Play("clear 6 2 5 6 2 5\nwait 1");
    EXPECT_EQ(Railings({3, 1}), (Plan{"#G#######", "#.......#", "#########"}));
}

TEST_F(Fences, OpenWhereverAWayArrives) {
    // Slot (15, 5, 15), on the building's highest level. The bridge, 4 along x and 3 along z from
    // it, lies just beyond the last row, so a gate opens at column 4. The mini bridge lies one
    // level up in the railing itself, so it leaves a hole at column 1, not a gate.
    const Int3 corner = 3 * Origin + Int3(0, 2, 0);
    const struct {
        Int3 slot;
        SlotData kind;
        Plan railings;
    } cases[] = {{corner + Int3(4, 0, 3), Bridge, {"######", "#....#", "####G#"}},
                 {corner + Dir::Left, Ladder_Left, {"G#####", "#....#", "######"}},
                 {corner + Int3(1, 1, 2), Mini_Bridge, {"######", "#....#", "#.####"}}};
    Play("tool large1");
    Build({"##"});
    for (const auto& [slot, kind, railings] : cases) {
        Write({slot}, kind);
        EXPECT_EQ(Railings({2, 1}), railings) << NameOf(kind);
        Write({slot}, Empty);
        EXPECT_EQ(Railings({2, 1}), none) << NameOf(kind);
    }
    Play("tool stairs\nclick 5 1 5 left\nwait 1");
    EXPECT_EQ(Railings({2, 1}), (Plan{"######", "G....#", "######"}));
}

TEST_F(Fences, OpenTowardsALedgeButNotTowardsTheWallBesideIt) {
    Play("tool large1");
    Build({"#"});
    Play("tool large2\nfill 4 1 5 4 2 5\ntool balcony\nclick 4 2 5 back 1 -1\nwait 2");
    // The slot over the back left corner of the top; to its left rises the neighbour's upper
    // storey.
    const auto& corner = PathfindingSystem::Instance->RegisteredBlocks.at(3 * (Origin + Dir::Up));
    EXPECT_TRUE(corner.AllowsDirection(NavDirection::Back));
    EXPECT_FALSE(corner.AllowsDirection(NavDirection::Left));
    EXPECT_EQ(Railings({1, 1}), (Plan{"G##", "#.#", "###"}));
}

TEST_F(Fences, OpenOnlyToABalconyThatTouchesTheTop) {
    Play("tool large2\nfill 6 1 6 6 2 6\ntool balcony\nclick 6 2 6 back 0 -1\ntool large1");
    Build({"#"});
    EXPECT_EQ(Railings({1, 1}), (Plan{"...", "...", "..."})) << "nobody can step across the gap";
    Play("tool balcony\nclick 6 2 6 back -1 -1\nwait 1");
    EXPECT_EQ(Railings({1, 1}), (Plan{"###", "#.#", "##G"}));
}

TEST_F(Fences, GoRoundEachRandomBuildingByItself) {
    Play("tool random1");
    Build({"##"});
    // The two tops touch but do not join, so a ladder to the first fences it alone, also along the
    // shared side.
    Write(LadderBehind(Origin), Ladder_Back);
    EXPECT_EQ(Railings({2, 1}), (Plan{"#G#...", "#.#...", "###..."}));
    Write(LadderBehind(Origin + Dir::Right), Ladder_Back);
    EXPECT_EQ(Railings({2, 1}), (Plan{"#G##G#", "#.##.#", "######"}));
}

TEST_F(Fences, NeverStandInTheMiddleOfATop) {
    Play("tool large1");
    Build({"#"});
    const Int3 middle = 3 * Origin + Int3(1, 3, 1);
    Write({middle + Int3(-2, 0, -1)}, Balcony);
    Write({middle}, SmallProps);
    // Filling and emptying the middle slot gives a fence the chance to grow there while the
    // balcony makes the top reachable.
    Write({middle}, Empty);
    EXPECT_EQ(Railings({1, 1}), (Plan{"G##", "#.#", "###"}));
}

TEST_F(Fences, CloseTheirOuterSidesExceptAtGates) {
    const std::pair<Int3, NavDirection> ways[] = {{Dir::Forward, NavDirection::Forward},
                                                  {Dir::Back, NavDirection::Back},
                                                  {Dir::Right, NavDirection::Right},
                                                  {Dir::Left, NavDirection::Left}};
    const Int3 ladderTop = 3 * Origin + Int3(0, 2, -1);
    for (const char* tool : {"tool large1", "tool large2", "tool random2"}) {
        Play(tool);
        Build({"#"});
        Play("tool ladder\nclick 5 1 5 back -1 0\nwait 2");
        ASSERT_EQ(SlotsHolding(Fence).size(), 8u);
        for (const Int3 slot : SlotsHolding(Fence)) {
            for (const auto& [step, way] : ways) {
                // Open are the ways that stay within the voxel, and the one from the gate at (15,
                // 6, 15) back to (15, 6, 14) above the ladder. A corner without a gate thus has
                // two open ways.
                const bool open =
                    Grid3By3::VoxelOf(slot + step) == Grid3By3::VoxelOf(slot) || slot + step == ladderTop + Dir::Up;
                EXPECT_EQ(PathfindingSystem::Instance->RegisteredBlocks.at(slot).AllowsDirection(way), open)
                    << fmt::format("{}: {} towards {}", tool, slot, step);
            }
        }
        Demolish();
    }
}

}  // namespace
}  // namespace hamletry
