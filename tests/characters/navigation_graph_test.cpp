/*
 * Checks how slots link up into a walkable graph and what searches over it return. Early tests
 * feed the graph by hand through Register, with bare objects as sources, while later ones let
 * components and whole tiles register themselves. Self-registration takes time, so those tests run
 * the clock to just before or just after a delay before they ask for routes, props or the
 * navigation mesh.
 */
#include "characters/navigation/nav_block_component.h"
#include "characters/navigation/nav_path_and_interaction_blocker.h"
#include "characters/navigation/pathfinding_system.h"
#include "characters/navigation/runtime_navmesh_generator.h"
#include "characters/props/prop_component.h"
#include "content/navigation/nav_kit.h"
#include "content/navigation/usable_kit.h"
#include "engine/core/log.h"
#include "support/town_test.h"

namespace hamletry {
namespace {

using enum NavInfo::NavDirection;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

class NavigationGraph : public TownTest {
protected:
    // The returned object is the handle of this registration: UnregisterNavBlock needs the slot
    // and this source to withdraw it. Registering a slot again adds to its block instead of
    // replacing it.
    Object& Register(Int3 slot, NavDirections directions = Ways::Level(), Walkway way = {}) {
        Object& source = Object::Create("Block").SetPosition(Vec3(slot) + 0.5f);
        graph.RegisterNavBlock(slot, std::make_shared<NavInfo>(std::move(directions)), way.kind, way.cost, source,
                               {source}, {source}, way.priority);
        return source;
    }
    /// Slots 0 to `length` - 1 along x.
    void Corridor(int length) {
        for (int x = 0; x < length; ++x) Register({x, 0, 0});
    }
    // No path and an empty path both come back as an empty list. A found route includes its two
    // ends, so neighbouring slots give a size of 2.
    std::vector<Int3> Route(Int3 from, Int3 to, int maxDistance = -1) {
        std::vector<Int3> slots;
        for (const NavBlock* block : graph.FindPath(from, to, maxDistance).value_or(PathfindingSystem::Path{}))
            slots.push_back(block->Coordinates);
        return slots;
    }
    Object& PropBeside(Int3 approach) {
        // The prop stands one slot forward of its approach slot, and the spot's Axis::Back leads
        // back to it. For approach (4, 0, 0) the prop is at (4.5, 0, 1.5), and one back is (4.5,
        // 0, 0.5), the middle of that slot.
        Object& prop = Object::Create("Prop").SetPosition(Vec3(approach) + Vec3(0.5f, 0, 1.5f));
        MakeUsable(prop, Vec3(0), {{.approach = Axis::Back}});
        // Without this wait the prop would not be registered yet and searches would miss it.
        player.Wait(1.6f);
        return prop;
    }

    // Bound after the TownTest base is constructed, so the instance has to exist by then.
    PathfindingSystem& graph = *PathfindingSystem::Instance;
};

TEST(NavDirections, TurnMirrorAndReverseLikeTheirSteps) {
    for (NavDirection direction : NavInfo::AllDirections()) {
        SCOPED_TRACE(static_cast<int>(direction));
        // Steps are compared, not names, so channels with the same step, such as UpLeft and
        // UpRight, which both go straight up, cannot be told apart here.
        // BlocksTurnAndMirrorWithTheirPiece compares the directions themselves.
        const auto step = NavInfo::DirectionDisplacement;
        const Int3 own = step(direction);
        EXPECT_EQ(step(NavInfo::OppositeDirections(direction)), -own);
        EXPECT_EQ(NavInfo::OppositeDirections(NavInfo::OppositeDirections(direction)), direction);
        // A quarter turn takes Right (1, 0, 0) to (0, 0, -1), which is Back, and Forward (0, 0, 1)
        // to Right.
        EXPECT_EQ(step(NavInfo::DirectionRotation_90Degree(direction)), Int3(own.z, own.y, -own.x));
        EXPECT_EQ(step(NavInfo::MirroredOnX(direction)), own * Int3(-1, 1, 1));
        EXPECT_EQ(step(NavInfo::MirroredOnZ(direction)), own * Int3(1, 1, -1));
    }
}

// A slot allows what its registrations have in common. In "narrowed", {Left, Right} and {Right}
// share Right alone, so there is no Left to come in by; in "solid", one empty registration cancels
// Ways::All(). Vertical channels have to match as well: UpLeft pairs with DownLeft and not with
// Down or DownRight.
TEST_F(NavigationGraph, AStepNeedsEveryRegistrationOfBothBlocksToAgree) {
    const struct {
        const char* name;
        NavDirections here;
        Int3 step;
        std::vector<NavDirections> there;
        bool possible;
    } cases[] = {
        {"facing each other", {Right}, Dir::Right, {{Left, Forward}}, true},
        {"no way in", {Right}, Dir::Right, {{Forward}}, false},
        {"narrowed", {Right}, Dir::Right, {{Left, Right}, {Right}}, false},
        {"solid", {Right}, Dir::Right, {Ways::All(), {}}, false},
        {"one channel", {UpLeft}, Dir::Up, {{DownLeft}}, true},
        {"two channels", {UpLeft}, Dir::Up, {{Down, DownRight}}, false},
        {"slanting", {DiagonalUpBack}, Dir::Up + Dir::Back, {{DiagonalDownForward}}, true},
    };
    Int3 from{0, 0, 5};
    for (const auto& [name, here, step, there, possible] : cases) {
        // Four slots between cases keep their blocks from becoming neighbours and opening a way
        // round.
        from.x += 4;
        Register(from, here);
        for (const NavDirections& directions : there) Register(from + step, directions);
        EXPECT_EQ(Route(from, from + step).size(), possible ? 2u : 0u) << name;
        // A step that is possible one way has to be possible the other way too, though the
        // directions are listed for one side at a time.
        EXPECT_EQ(Route(from + step, from).size(), possible ? 2u : 0u) << name;
        EXPECT_EQ(graph.CanStep(from, from + step), possible) << name;
    }
}

TEST_F(NavigationGraph, ASlotAddsUpItsRegistrationsUntilTheyAreWithdrawn) {
    const Int3 slot{1, 1, 1};
    Object& low = Register(slot, Ways::Level(), {.priority = 2, .cost = 3});
    Object& high = Register(slot, Ways::Level(), {.priority = 5, .cost = 4});
    Object& asHigh = Register(slot, Ways::Level(), {.priority = 5});
    const auto waypoint = [&] {
        return graph.NavigationTransform(*graph.BlockByCoordinate(slot))->navigationCenter.object.Get();
    };
    // Costs are summed over registrations, 3 and 4 among them; taking the dearest or the top
    // priority would give 4.
    EXPECT_EQ(graph.BlockByCoordinate(slot)->GetMovementCost(), 8);
    // Of two registrations with the same top priority the earlier one provides the waypoint, and
    // the later one takes over once that is withdrawn.
    EXPECT_EQ(waypoint(), &high);

    graph.UnregisterNavBlock(slot, high);
    EXPECT_EQ(waypoint(), &asHigh);
    graph.UnregisterNavBlock(slot, asHigh);
    graph.UnregisterNavBlock(slot, low);
    // Withdrawing the last registration removes the block itself, so callers have to expect a null
    // pointer for a slot that once existed.
    EXPECT_EQ(graph.BlockByCoordinate(slot), nullptr);
}

TEST_F(NavigationGraph, PathsRunFromStartToEndByTheCheaperOfEquallyLongWays) {
    Corridor(2);
    Register({0, 0, 1});
    Register({1, 0, 1});
    // This second registration makes (1, 0, 0) dearer. Both ways round the square have two steps,
    // so cost alone decides for the one through (0, 0, 1).
    Register({1, 0, 0}, Ways::Level(), {.cost = 5});
    EXPECT_THAT(Route({0, 0, 0}, {1, 0, 1}), ElementsAre(Int3(0, 0, 0), Int3(0, 0, 1), Int3(1, 0, 1)));
    // A limit of 2 already rules out this route of two steps and three slots.
    EXPECT_THAT(Route({0, 0, 0}, {1, 0, 1}, 2), IsEmpty());
    EXPECT_THAT(Route({0, 0, 0}, {0, 0, 0}), ElementsAre(Int3(0)));

    std::vector<std::string> lines;
    const auto logged = Log::OnLineEvent.Subscribe([&](Log::Level, const std::string& line) { lines.push_back(line); });
    EXPECT_THAT(Route({7, 8, 9}, {7, 8, 9}), IsEmpty());
    EXPECT_THAT(lines, ElementsAre("No path found, no block for: (7, 8, 9)"));
}

// The stroll ends one slot past its budget: 3 leads to x = 4. Budgets 1 and 2 would end on the
// ladder at 2 and the stairs at 3, and 6 would end at 7, past the corridor's last slot, so these
// yield nothing. Ladders and stairs can still be crossed on the way.
TEST_F(NavigationGraph, AStrollEndsJustBeyondItsBudgetButNotOnLaddersOrStairs) {
    Corridor(7);
    Register({2, 0, 0}, Ways::Level(), {.kind = SlotData::Ladder_Left});
    Register({3, 0, 0}, Ways::Level(), {.kind = SlotData::Stairs});
    EXPECT_THAT(graph.FindEndPointsByDistance(Int3(0), 3, 1), ElementsAre(Int3(4, 0, 0)));
    for (int budget : {1, 2, 6}) EXPECT_THAT(graph.FindEndPointsByDistance(Int3(0), budget, 1), IsEmpty()) << budget;
}

TEST_F(NavigationGraph, ASearchTouchesOnlyWhatItVisits) {
    Corridor(50);
    Route({0, 0, 0}, {3, 0, 0});
    // A search stamps its number on the blocks it visits, and 0 means that none has come by. Slot
    // 5 lies two beyond the goal and must keep its 0, which shows that neither a reset nor a flood
    // runs over the whole graph.
    EXPECT_NE(graph.BlockByCoordinate({3, 0, 0})->searchNumber, 0u);
    EXPECT_EQ(graph.BlockByCoordinate({5, 0, 0})->searchNumber, 0u);
}

TEST_F(NavigationGraph, PropsAreFoundFromNearbyUntilTheyGo) {
    Corridor(6);
    Object& prop = PropBeside({4, 0, 0});
    // The range is exclusive: four steps to the approach slot need a range of 5.
    EXPECT_EQ(graph.FindPointsOfInterestInRangeEfficient({0, 0, 0}, 5, 1).size(), 1u);
    EXPECT_THAT(graph.FindPointsOfInterestInRangeEfficient({0, 0, 0}, 4, 1), IsEmpty());
    EXPECT_THAT(graph.FindPointsOfInterestInRangeEfficient({4, 0, 0}, -1, 1), IsEmpty()) << "from its approach slot";

    prop.Destroy();
    // Destruction takes effect with the next step, and then both registries have to let go of the
    // prop.
    player.Step();
    EXPECT_THAT(graph.RegisteredPointsOfInterest, IsEmpty());
    EXPECT_THAT(graph.RegisteredApproachingPointsOfProps, IsEmpty());
}

TEST_F(NavigationGraph, BlockersCloseASlotToWalkingOrToThePropSearch) {
    Corridor(4);
    PropBeside({3, 0, 0});
    for (bool blocksPath : {true, false}) {
        // The blocker fills slot (1, 0, 0), and the corridor is one slot wide, so nothing can go
        // round it. Blocking the path leaves the prop search working, and blocking interaction
        // leaves the path open.
        auto& blocker = Object::Create("Blocker").SetPosition({1.5f, 0.5f, 0.5f}).Add<NavPathAndInteractionBlocker>();
        blocker.blockPath = blocksPath;
        blocker.blockInteraction = !blocksPath;
        player.Wait(2.1f);
        EXPECT_EQ(Route({0, 0, 0}, {3, 0, 0}).empty(), blocksPath);
        EXPECT_EQ(graph.FindPointsOfInterestInRangeEfficient({0, 0, 0}, -1, 1).empty(), !blocksPath);
        blocker.SetEnabled(false);
    }
    // Disabling the blocker has to clear its entry at once, since no step runs between that and
    // this check.
    EXPECT_THAT(graph.BlockedPropsCoordsHash, IsEmpty());
}

// Mirroring comes before turning. For yaw 90 and scale x of -1, Left is mirrored to Right and then
// turned to Back; turning first would give Forward. DiagonalUpForward is unchanged by the x mirror
// and turns to DiagonalUpRight.
TEST_F(NavigationGraph, BlocksTurnAndMirrorWithTheirPiece) {
    const struct {
        float yaw;
        Vec3 scale;
        NavDirections registered;
    } cases[] = {
        {90, {1, 1, 1}, {Forward, UpForward, DiagonalUpRight}}, {270, {1, 1, 1}, {Back, UpBack, DiagonalUpLeft}},
        {0, {-1, 1, 1}, {Right, UpRight, DiagonalUpForward}},   {90, {-1, 1, 1}, {Back, UpBack, DiagonalUpRight}},
        {0, {1, 1, -1}, {Left, UpLeft, DiagonalUpBack}},        {90, {-1, 1, -1}, {Back, UpBack, DiagonalUpLeft}},
    };
    for (const auto& [yaw, scale, registered] : cases) {
        Object& piece = Object::Create("Piece").SetPosition(Vec3(4.5f)).SetRotation(Yaw(yaw)).SetLocalScale(scale);
        AddWalkway(piece.AddChild("Graphics"), Vec3(0), {.directions = {Left, UpLeft, DiagonalUpForward}});
        player.Wait(1.1f);
        EXPECT_THAT(graph.BlockByCoordinate(Int3(4))->NavBlockList.at(0).DirectionInfo->AllowedDirections,
                    UnorderedElementsAreArray(registered))
            << fmt::format("yaw {}, scale {}", yaw, scale);
        // The next case uses the same slot and reads entry 0 of its list, so this piece's
        // registration has to be gone by then.
        piece.Destroy();
    }
}

TEST_F(NavigationGraph, TilesLayAFloorAfterASecondAndTakeItAlongWhenTheyGo) {
    std::vector<Int3> removed;
    const auto heard = NavBlockComponent::OnBlockRemovedEvent.Subscribe([&](Int3 slot) { removed.push_back(slot); });
    Play("fill 9 0 9 9 0 9\nwait 0.5\nclear 9 0 9 9 0 9\nwait 2");
    EXPECT_THAT(removed, IsEmpty()) << "it went before it had registered";

    Play("fill 4 0 4 5 0 4\nfill 5 1 4 5 1 4\nwait 1.1");
    // Voxel (4, 0, 4) covers slots 12 to 14 along x, and its floor is at y = 3. Slot 15 belongs to
    // voxel 5, where the tile on top fills that height.
    EXPECT_TRUE(graph.CanStep({13, 3, 13}, {14, 3, 13}));
    EXPECT_FALSE(graph.CanStep({14, 3, 13}, {15, 3, 13})) << "into the tile on top";

    Play("clear 4 0 4 5 1 4\nwait 1");
    EXPECT_THAT(removed, Contains(Int3(13, 3, 13)));
    EXPECT_THAT(graph.RegisteredBlocks, IsEmpty());
}

TEST_F(NavigationGraph, TheNavigationMeshCoversTheTilesHalfASecondAfterEachEdit) {
    int rebuilds = 0;
    const auto heard = RuntimeNavmeshGenerator::OnNavMeshUpdatedEvent.Subscribe([&] { ++rebuilds; });
    Play("fill 4 0 4 6 0 4\nwait 0.3");
    EXPECT_EQ(rebuilds, 0);
    Play("wait 0.3");
    // A fill of three tiles counts as three edits, and each brings its own rebuild instead of
    // being merged into one.
    EXPECT_EQ(rebuilds, 3);

    NavMeshSurface& surface = *RuntimeNavmeshGenerator::Instance->surface;
    // Voxels 4 to 6 span 12 to 21 along x and 12 to 15 along z. The height runs from 0 to 3 with a
    // quarter added at both ends.
    EXPECT_EQ(surface.Volume(), (Bounds{{12, -0.25f, 12}, {21, 3.25f, 15}}));
    float areaOnTop = 0;
    // Each polygon is split into a fan of triangles round its first corner, and half the length of
    // a cross product is a triangle's area. Polygons at or below 2.5 are passed over, which leaves
    // the top of the tiles: 9 by 3, or 27.
    for (const auto& polygon : surface.GetNavMesh().polygons)
        for (std::size_t i = 2; i < polygon.size() && polygon[0].y > 2.5f; ++i)
            areaOnTop += glm::length(glm::cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0])) / 2;
    EXPECT_NEAR(areaOnTop, 27, 0.1f);
}

}  // namespace
}  // namespace hamletry
