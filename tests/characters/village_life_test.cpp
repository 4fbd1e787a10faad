#include <map>
#include <set>
#include <unordered_set>

#include "characters/hamlet_test.h"
#include "content/navigation/nav_kit.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "world/grids/grid_3by3.h"
#include "world/grids/voxel_grid_3by3.h"

namespace hamletry {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

/// Watches the townsfolk, judging by the grids and the ground rather than by the navigation graph that leads them.
struct Watch {
    std::map<const CharacterNavigator*, std::unordered_set<Int3>> visited;
    std::set<SlotData> troddenOn;
    std::set<std::string> pastimes, mishaps;

    void Look() {
        for (const auto& [key, person] : AIManager::Instance->SpawnedCharactersDict) {
            const Object& body = person->Owner().GetInChildren<Animator>()->Owner();
            const Int3 slot = Grid3By3::GetSlotCoordinatesFromPosition(body.Position() + Axis::Up * 0.4f);
            visited[person.Get()].insert(slot);
            troddenOn.insert({Grid3By3::GetData(slot), Grid3By3::GetData(slot + Dir::Down)});
            if (person->IsUsingProp()) pastimes.insert(body.Get<Animator>()->PlayingClip().name);
            if (person->IsAtProp()) continue;
            if (IsSolid(slot)) mishaps.insert(fmt::format("inside something at {}", slot));
            if (!person->IsClimbing() && !IsSupported(body.Position()))
                mishaps.insert(fmt::format("on air at {}", slot));
        }
    }

    static bool IsSolid(Int3 slot) {
        const SlotData kind = Grid3By3::GetData(slot);
        const std::string& block = VoxelGrid3By3::GetData(slot / 3)->name;
        return Grid3By3::CompareSlotData(SlotData::AnyBuildingOrStone, kind) || kind == SlotData::Column ||
               kind == SlotData::SmallProps || block.ends_with("Roof") || block == "Pond";
    }

    /// Some part of the soles is over ground, or there is a ladder to step from.
    static bool IsSupported(Vec3 feet) {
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
    for (int look = 0; look < 6000; ++look) {
        player.Wait(0.1f);
        watch.Look();
    }

    EXPECT_EQ(DoorKeys().size(), 5u);
    EXPECT_THAT(PeopleKeys(), testing::UnorderedElementsAreArray(DoorKeys()));
    EXPECT_EQ(CharactersByKey(), residents) << "nobody had to be replaced";

    // Somebody may have been on the far bank when the river was dug.
    for (const auto& [person, slots] : watch.visited) EXPECT_GT(slots.size(), 40u);
    EXPECT_THAT(watch.troddenOn, IsSupersetOf({SlotData::Ladder_Back, SlotData::Stairs, SlotData::Bridge}));
    EXPECT_THAT(watch.pastimes, IsSupersetOf({"sitting", "leaning", "peering", "rummaging"}));
    EXPECT_THAT(watch.mishaps, IsEmpty());
}

}  // namespace
}  // namespace hamletry
