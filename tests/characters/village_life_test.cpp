/*
 * Lets people live in finished towns, built from scenario files, at random or by hand, and checks
 * that their bodies stay out of walls and on the ground. Watch samples the people ten times a
 * second and gathers what it sees in sets, which the tests examine afterwards. It reads grids and
 * physics, so a mistake in the navigation graph cannot hide itself. The Footing tests then take
 * single awkward places, such as a blocked doorstep or a saved climb.
 */
#include <map>
#include <set>
#include <unordered_set>

#include "characters/hamlet_test.h"
#include "content/navigation/nav_kit.h"
#include "content/roads/road_models.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "world/grids/grid_3by3.h"
#include "world/grids/voxel_grid_3by3.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

/// Watches the townsfolk, judging by the grids and the ground rather than by the navigation graph that leads them.
struct Watch {
    // Keyed by address, so a Watch should not outlive the people of the town it was made for.
    std::map<const CharacterNavigator*, std::unordered_set<Int3>> visited;
    std::set<SlotData> troddenOn;
    // Sets, so a person stuck in one slot for a thousand looks is reported once.
    std::set<std::string> pastimes, mishaps;

    void LookOn(Player& player, int seconds) {
        for (int look = 0; look < 10 * seconds; ++look) {
            player.Wait(0.1f);
            Look();
        }
    }

    void Look() {
        for (const auto& [key, person] : AIManager::Instance->SpawnedCharactersDict) {
            const Object& body = person->Owner().GetInChildren<Animator>()->Owner();
            // Raised by 0.4 so that feet resting exactly on a floor, or sunk a little into it,
            // count for the slot above it: 2.95 becomes 3.35 and gives slot 3.
            const Int3 slot = Grid3By3::GetSlotCoordinatesFromPosition(body.Position() + Axis::Up * 0.4f);
            visited[person.Get()].insert(slot);
            // The slot below is noted too, since a bridge or a stair may be what the feet rest on
            // and not what they are in.
            troddenOn.insert({Grid3By3::GetData(slot), Grid3By3::GetData(slot + Dir::Down)});
            if (person->IsUsingProp()) pastimes.insert(body.Get<Animator>()->PlayingClip().name);
            // Somebody sitting on a bench is meant to be inside its slot and off the floor, so
            // neither check below applies.
            if (person->IsAtProp()) continue;
            // At 1.3 above the feet this is normally the next slot up, where a lantern may hang.
            const Int3 head = Grid3By3::GetSlotCoordinatesFromPosition(body.Position() + Axis::Up * 1.3f);
            if (IsSolid(slot) || Grid3By3::Holds(head, SlotData::SmallProps))
                mishaps.insert(fmt::format("inside something at {}", slot));
            if (!person->IsClimbing() && !IsSupported(body.Position()))
                mishaps.insert(fmt::format("on air at {}", slot));
        }
    }

    static bool IsSolid(Int3 slot) {
        const SlotData kind = Grid3By3::GetData(slot);
        const std::string& block = VoxelGrid3By3::GetData(Grid3By3::VoxelOf(slot))->name;
        // Roofs and ponds are recognised by the name of the whole voxel, so each slot in it counts
        // as solid, whatever its own kind.
        return Grid3By3::CompareSlotData(SlotData::AnyBuildingOrStone, kind) || kind == SlotData::Column ||
               kind == SlotData::SmallProps || block.ends_with("Roof") || block == "Pond";
    }

    /// Some part of the soles is over ground, or there is a ladder to step from.
    static bool IsSupported(Vec3 feet) {
        // Four rays start 0.3 above the feet and 0.15 out to each side, and reach down to 0.3
        // below them. One hit is enough, so a person may stand partly over an edge or between two
        // steps.
        for (Vec3 side : {Axis::Forward, Axis::Back, Axis::Left, Axis::Right})
            if (Physics::Raycast({feet + side * 0.15f + Axis::Up * 0.3f, Axis::Down}, Layers::Mask(GroundLayer()),
                                 0.6f))
                return true;
        const Int3 below = Grid3By3::GetSlotCoordinatesFromPosition(feet + Axis::Down * 0.5f);
        return Grid3By3::CompareSlotData(SlotData::AnyLadder, Grid3By3::GetData(below));
    }
};

using VillageLife = TownTest;

TEST_F(VillageLife, InTenMinutesPeopleRoamTheWholeVillageWithTheirFeetOnTheGround) {
    PlayScenarioFile(player, "tests/scenarios/village.scenario");
    const auto residents = CharactersByKey();
    Watch watch;
    watch.LookOn(player, 600);

    EXPECT_EQ(DoorKeys().size(), 5u);
    EXPECT_THAT(PeopleKeys(), testing::UnorderedElementsAreArray(DoorKeys()));
    // Compares the characters themselves; a replacement would have the same key and pass the check
    // above.
    EXPECT_EQ(CharactersByKey(), residents) << "nobody had to be replaced";

    // Somebody may have been on the far bank when the river was dug.
    for (const auto& [person, slots] : watch.visited) EXPECT_GT(slots.size(), 40u);
    EXPECT_THAT(watch.troddenOn, IsSupersetOf({SlotData::Ladder_Back, SlotData::Stairs, SlotData::Bridge}));
    EXPECT_THAT(watch.pastimes, IsSupersetOf({"sitting", "leaning", "peering", "rummaging"}));
    EXPECT_THAT(watch.mishaps, IsEmpty());
}

TEST_F(VillageLife, InTheLookingTownsNobodyIsInAWallOrOnAir) {
    for (const char* town : {"harbour", "canals", "crag"}) {
        PlayScenarioFile(player, fmt::format("tests/scenarios/{}.scenario", town));
        // A new Watch for each town keeps the mishaps of one from being blamed on the next.
        Watch watch;
        watch.LookOn(player, 240);
        EXPECT_THAT(watch.mishaps, IsEmpty()) << town;
    }
}

/// Towers in the corner of the grid, with all that can hang on their walls crowded together.
void BuildWarren(Player& player, RandomStream dice) {
    PlayScenario(player, "new\ntool stone\nfill 0 0 0 3 0 3");
    for (int x = 0; x < 4; ++x)
        for (int z = 0; z < 4; ++z) {
            // The tool is drawn even where no tower follows. Each draw moves the stream on, so
            // changing the order or number of draws gives other warrens for the same seeds.
            PlayScenario(player, dice.Chance(0.6f) ? "tool large1" : "tool stone");
            if (dice.Chance(0.5f)) player.SetBox({x, 1, z}, {x, dice.Range(1, 4), z}, true);
        }
    const char* const tools[] = {"door", "door", "stairs", "balcony", "ladder", "ladder", "prop lantern", "prop bench"};
    for (int edits = 0; edits < 70;) {
        // Braces evaluate their elements from left to right, so x, y and z are drawn in that order
        // with any compiler and a seed keeps its warren. The arguments of an ordinary call would
        // not promise this.
        const Int3 voxel{dice.Range(0, 4), dice.Range(0, 4), dice.Range(0, 4)};
        const Int3 side = dice.Pick(LevelEditorComponent::Neighbours);
        // Pieces go on an open face of an existing tile. Draws that miss are not counted, so the
        // loop runs until 70 clicks have been made.
        if (!TilePlacementSystem::TileExists(voxel) || TilePlacementSystem::TileExists(voxel + side)) continue;
        PlayScenario(player, fmt::format("tool {}", dice.Pick(tools)));
        player.Click({voxel, side, {dice.Range(-1, 2), dice.Range(-1, 2)}});
        ++edits;
    }
}

TEST_F(VillageLife, InAWarrenOfDoorsLaddersAndStairsNobodyIsInAWallOrOnAir) {
    for (int seed = 1; seed <= 4; ++seed) {
        BuildWarren(player, RandomStream(seed));
        player.Wait(6);
        Watch watch;
        watch.LookOn(player, 90);
        EXPECT_THAT(watch.mishaps, IsEmpty()) << "seed " << seed;
    }
}

using Footing = HamletTest;

TEST_F(Footing, APersonWhoseDoorstepIsTakenComesOutOnTheNearestFloorAtOnce) {
    // In each case the doorstep is unusable: it is on top of a house, in a pond, or holds a
    // barrel. The barrel's "-1 0" on voxel (11, 0, 12) is slot (33, 3, 37), right before the door.
    const std::pair<const char*, const char*> cases[] = {
        {"a roof",
         "tool large1\nfill 11 1 10 13 1 11\nfill 11 2 11 11 2 11\ntool random1\nfill 11 1 12 11 1 12\n"
         "tool door\nclick 11 2 11 forward"},
        {"a pond",
         "tool large1\nfill 10 1 12 10 1 12\ntool door\nclick 10 1 12 right\ntool forest\n"
         "click 11 0 12 up\nclick 12 0 12 up\nclick 11 0 13 up\nclick 12 0 13 up"},
        {"a prop",
         "tool large1\nfill 10 1 12 10 1 12\ntool door\nclick 10 1 12 right\n"
         "tool prop barrel\nclick 11 0 12 up -1 0"}};
    for (const auto& [obstacle, building] : cases) {
        Play(fmt::format("new\ntool stone\nfill 10 0 10 14 0 14\n{}\nwait 1.5", building));
        ASSERT_EQ(CharactersByKey().size(), 1u) << obstacle;
        const float away = glm::distance(Person().Owner().Position(), Person().MySpawnPoint->Position());
        // Under 0.9 would mean that the person still stands on the blocked doorstep, and 4 or more
        // that a nearer floor was passed over.
        EXPECT_THAT(away, testing::AllOf(testing::Gt(0.9f), testing::Lt(4.f))) << obstacle;
        Watch watch;
        watch.LookOn(player, 5);
        EXPECT_THAT(watch.mishaps, IsEmpty()) << obstacle;
    }
}

TEST_F(Footing, PeopleOfDoorsOverTheEdgeOfTheGridKeepToTheirOwnSteps) {
    // The fixture's person outlives the door by half a minute. The wait of 35 seconds below sees
    // them off, so that four people remain for the four new doors.
    RemoveDoor();
    Play("tool stone\nfill 0 0 0 0 1 0\nfill 31 0 31 31 1 31\ntool door");
    Play("click 0 1 0 left\nclick 0 0 0 back\nclick 31 1 31 right\nclick 31 0 31 forward\nwait 35");
    Play("save Edges\nload Edges\nwait 20");
    ASSERT_EQ(CharactersByKey().size(), 4u);
    // Saving and loading must not move anyone off their steps either: half a slot from the spawn
    // point is the most allowed.
    for (const CharacterNavigator* person : CharactersByKey())
        EXPECT_LT(glm::distance(person->Owner().Position(), person->MySpawnPoint->Position()), 0.51f);
}

TEST_F(Footing, InATownWithoutAnyOpenFloorPeopleStayIndoorsUntilThereIsSome) {
    Play(
        "new\ntool stone\nfill 10 0 10 11 0 10\ntool large1\nfill 10 1 10 10 2 10\ntool random1\nfill 11 1 10 11 1 10");
    Play("tool door\nclick 10 2 10 right\nwait 5");
    // The house and the block beside it cover both ground tiles, and the door opens onto the top
    // of that block. With no floor anywhere, the person stays in the house's own voxel.
    EXPECT_EQ(Grid3By3::VoxelOf(Person().GetMyCoords()), Int3(10, 2, 10));
    Play("tool stone\nfill 20 0 20 20 0 20\nwait 5");
    EXPECT_EQ(Grid3By3::VoxelOf(Person().GetMyCoords()), Int3(20, 1, 20));
}

TEST_F(Footing, SomebodySavedOnABenchOrALadderIsLoadedStandingBesideIt) {
    Play("tool stone\nfill 13 1 12 13 1 12\ntool ladder\nclick 13 1 12 left\ntool prop bench\nclick 14 0 10 up");
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"click 14 0 10 up", [] { return Person().IsUsingProp(); }},
        {"click 13 1 12 up", [] { return Person().IsClimbing() && Person().Owner().Position().y > 4; }}};
    for (const auto& [command, isThere] : cases) {
        Play("wait 2");
        Steer();
        Play(command);
        ASSERT_TRUE(Until(isThere));
        const Vec3 saved = Person().Owner().Position();
        Play("save Busy\nload Busy");
        EXPECT_NEAR(Person().Owner().Position().y, 3, 0.01f) << command;
        // Until stops at the first step above 4, so coming down to 3 uses about 1 of the 1.2. That
        // leaves some 0.66 sideways, enough for a place beside the ladder but not for a return to
        // the door.
        EXPECT_LT(glm::distance(Person().Owner().Position(), saved), 1.2f) << command;
        Watch watch;
        watch.Look();
        EXPECT_THAT(watch.mishaps, IsEmpty()) << command;
    }
}

TEST_F(Footing, PeopleGoRoundWhatHangsAtTheHeightOfTheirHeads) {
    const Int3 underLantern{39, 3, 38}, beyond{41, 3, 38};
    const auto passesUnder = [&](const char* command, Int3 goal) {
        bool passed = false;
        Steer();
        Play(command);
        EXPECT_TRUE(
            Until([&] { return passed |= Person().GetMyCoords() == underLantern, Person().GetMyCoords() == goal; }));
        return passed;
    };
    Play("tool stone\nfill 13 1 13 13 1 13");
    // Just brings the person to the near side, so the result is not used.
    passesUnder("click 12 0 12 up 0 1", {37, 3, 38});
    // The lantern hangs on the back of voxel (13, 1, 13), one part to the side, which is slot (39,
    // 4, 38), head height above underLantern. The wait lets the graph take notice.
    Play("tool prop lantern\nclick 13 1 13 back -1 0\nwait 2.1");
    EXPECT_FALSE(passesUnder("click 13 0 12 up 1 1", beyond));
    Play("tool prop lantern\nrightclick 13 1 13 back -1 0\nwait 1");
    // The same stretch in the other direction: with the lantern gone, the straight way has to be
    // taken again.
    EXPECT_TRUE(passesUnder("click 12 0 12 up 0 1", {37, 3, 38}));
}

TEST_F(Footing, ShoesRestOnPaving) {
    Play("tool road\nclick 12 0 12 up\nclick 13 0 12 up\nclick 12 0 13 up\nclick 13 0 13 up");
    Steer();
    // Slot (40, 3, 38) lies at least one slot inside the paved square, so the person stands fully
    // on paving when measured.
    Play("click 13 0 12 up 0 1\nwait 6");
    EXPECT_NEAR(Person().Owner().Find("Body")->Position().y, 3 + RoadModels::PavingHeight, 0.005f);
}

}  // namespace
}  // namespace hamletry
