/*
 * Checks that a door and its person stay paired while doors, walls and floors come and go.
 * AIManager announces arrivals and departures through two events, which the fixture records in
 * order, while the characters themselves are read from the scene. A departure may be announced
 * long before the character disappears, so the tests look at both. Waits are set around the thirty
 * seconds for which a person outlives their door.
 */
#include "addons/walls/door.h"
#include "characters/doors/animated_door.h"
#include "characters/hamlet_test.h"
#include "content/navigation/nav_kit.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace hamletry {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Spawning : public HamletTest {
protected:
    AIManager& manager = *AIManager::Instance;
    // Turns false once that character is destroyed, which tells a person who was kept from a new
    // one with the same key.
    const Ref<CharacterNavigator> first = Person();
    // Declared before the subscriptions, so it is built before them and destroyed after them, and
    // their handlers always have a list to write to. The first person arrived in the base
    // constructor and is not recorded.
    std::vector<std::string> events;
    Subscription added = AIManager::OnCharacterAdded_Event.Subscribe([this](auto...) { events.push_back("added"); });
    Subscription removed = AIManager::OnCharacterRemoved_Event.Subscribe([this](Vec4) { events.push_back("removed"); });
};

TEST_F(Spawning, ADoorBringsOnePersonWhoStaysHalfAMinuteAfterItGoes) {
    EXPECT_EQ(first->MyInitialCoords, DoorKey);
    EXPECT_EQ(first->GetMyCoords(), DoorSlot);
    Play("wait 2.5");
    EXPECT_EQ(first->Owner().YawAngle(), 90);
    RemoveDoor();
    // The removal is announced as soon as the door goes, although the person stays for another
    // half minute.
    EXPECT_THAT(events, ElementsAre("removed"));
    Play("wait 29");
    EXPECT_TRUE(first);
    Play("wait 2");
    EXPECT_THAT(CharactersByKey(), IsEmpty());
}

// The door is missing for 10 and then for 25 seconds, 35 in all. Neither gap reaches 30, so the
// person stays, provided that the second wait does not go on from the first. The last 40 seconds
// would expose a countdown that was still running.
TEST_F(Spawning, ADoorBuiltAgainInTimeTakesItsPersonBackAndTheWaitStartsAfresh) {
    Play("wait 3");
    RemoveDoor();
    Play("wait 10");
    BuildDoor();
    Play("wait 10");
    RemoveDoor();
    Play("wait 25");
    BuildDoor();
    Play("wait 40");
    EXPECT_THAT(CharactersByKey(), ElementsAre(first.Get()));
}

TEST_F(Spawning, ADoorKeepsItsPersonWhenItsWallIsRetypedOrItsPieceIsReplaced) {
    Play("tool large1\nfill 10 1 13 10 1 13\nfill 10 2 12 10 2 12\nwait 35");
    ASSERT_THAT(CharactersByKey(), SizeIs(1));

    // The newer piece is announced before the older one is withdrawn.
    const Ref<CharacterNavigator> person = Person();
    Object& older = *person->MySpawnPoint;
    Object& newer = Object::Create("Spawn point").SetPosition(older.Position()).SetRotation(older.Rotation());
    events.clear();
    // Both pieces stand at the same place with the same rotation and so share a key. The late
    // withdrawal of the older one must not cost the newer one its person.
    Door::OnDoorAddedEvent.Raise(newer);
    Door::OnDoorRemovedEvent.Raise(older);
    Play("wait 35");
    EXPECT_THAT(events, IsEmpty());
    ASSERT_TRUE(person);
    EXPECT_EQ(person->MySpawnPoint.Get(), &newer);
}

TEST_F(Spawning, APersonIsReplacedWhenABlockLandsOnThemButNotHigherUp) {
    Steer();
    // Two slots up leaves room for a person, so the deck at y = 5 changes nothing, while the one
    // at y = 4 takes the place of their head.
    for (int height : {2, 1}) {
        AddWalkway(Object::Create("Deck"), Vec3(DoorSlot + height * Dir::Up) + 0.5f);
        Play("wait 1.2");
        EXPECT_EQ(static_cast<bool>(first), height == 2);
    }
    // The newcomer is announced before the old person is withdrawn, so a listener briefly hears of
    // two for one door.
    EXPECT_THAT(events, ElementsAre("added", "removed"));
    EXPECT_THAT(CharactersByKey(), SizeIs(1));
}

TEST_F(Spawning, APersonWhoseFloorGoesIsReplacedAtTheDoor) {
    Steer();
    Play("click 13 0 12 up");
    ASSERT_TRUE(Reaches({40, 3, 37}));
    Play("wait 1\nclear 13 0 12 13 0 12\nwait 0.2");
    EXPECT_FALSE(first);
    EXPECT_EQ(Person().GetMyCoords(), DoorSlot);
}

TEST_F(Spawning, NobodyComesOutOfADoorThatIsBeingTornDown) {
    // This takes the wall with the door and also the floor in front of it. Losing the floor alone
    // would bring a replacement, but here there is no door left for one to come from.
    Play("clear 10 0 12 11 1 12\nwait 5");
    EXPECT_THAT(CharactersByKey(), IsEmpty());
    EXPECT_THAT(manager.SpawnedCharactersDict, IsEmpty());
}

TEST_F(Spawning, TheSwitchRemembersEveryDoorHoweverFastItIsFlipped) {
    // The tool is still the door from the fixture, so the house now has three doors and three
    // people.
    Play("click 10 1 12 forward\nclick 10 1 12 back\nwait 1");
    // One person disappears without the manager's doing, so switching off withdraws two. The third
    // door still has to be remembered and is served again at the end.
    first->Owner().Destroy();
    player.Step();
    events.clear();
    manager.CanSpawnCharacters(false);
    EXPECT_THAT(events, ElementsAre("removed", "removed"));

    manager.CanSpawnCharacters(true);
    // On and off within one frame must not leave a spawn pending.
    manager.CanSpawnCharacters(false);
    Play("wait 1");
    EXPECT_THAT(CharactersByKey(), IsEmpty());

    manager.CanSpawnCharacters(true);
    EXPECT_THAT(CharactersByKey(), SizeIs(1)) << "one a frame";
    Play("wait 3");
    EXPECT_THAT(CharactersByKey(), SizeIs(3));
}

TEST_F(Spawning, ASavedPersonTakesThePlaceOfTheRandomOneUnannounced) {
    const Vec3 position{40.5f, 3, 40.5f};
    // The first call has an index that fits nobody and the second a key without a person; both
    // have to leave the town as it was.
    manager.ReplacedRandomCharacterWithSpecific(99, DoorKey, position, Vec3(0));
    manager.ReplacedRandomCharacterWithSpecific(3, Vec4(1), position, Vec3(0));
    EXPECT_THAT(CharactersByKey(), ElementsAre(first.Get()));

    manager.ReplacedRandomCharacterWithSpecific(3, DoorKey, position, {0, 270, 0});
    Play("wait 2.5");
    ASSERT_THAT(CharactersByKey(), SizeIs(1));
    EXPECT_EQ(Person().myIndex, 3);
    EXPECT_EQ(Person().lastCorrectPosition(), position);
    EXPECT_EQ(Person().lastCorrectRotation(), Vec3(0, 270, 0));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Spawning, EveryDoorStillHasOnePersonAfterAStormOfEdits) {
    const char* tools[] = {"stone", "large1", "random1", "door",   "door",
                           "door",  "forest", "ladder",  "stairs", "prop bench"};
    const char* faces[] = {"up", "forward", "back", "left", "right"};
    // A fixed seed repeats the same 400 edits in each run, so a failure can be reproduced.
    RandomStream dice(5);
    for (int edit = 0; edit < 400; ++edit) {
        const Int3 voxel{dice.Range(10, 15), dice.Range(0, 2), dice.Range(10, 15)};
        Play(fmt::format("tool {}", dice.Pick(tools)));
        const char* button = dice.Chance(0.2f) ? "rightclick" : "click";
        Play(fmt::format("{} {} {} {} {}\nwait 0.3", button, voxel.x, voxel.y, voxel.z, dice.Pick(faces)));
    }
    // Longer than the half minute for which people outlive their doors, so those of doors lost in
    // the last edits are gone before the keys are compared.
    Play("wait 31");
    // Guards against a storm that leaves hardly any doors, when the comparison below would prove
    // little.
    EXPECT_GT(DoorKeys().size(), 3u);
    EXPECT_THAT(PeopleKeys(), testing::UnorderedElementsAreArray(DoorKeys()));
}

TEST_F(Spawning, LeavesStayOpenUntilTwoSecondsAfterTheLastPasser) {
    const auto& leaf = Scene::Root().GetInChildren<AnimatedDoor>()->animatableDoorsArray.at(0);
    const auto isShut = [&] { return leaf.doorTransform->LocalRotation() == NoRotation; };
    Steer();
    Play("wait 5");
    EXPECT_FALSE(isShut());

    // A collider in the doorway that is not a person must not hold the leaves open.
    Object::Create("Crate").SetPosition(Vec3(DoorSlot) + 0.5f).Add<BoxCollider>();
    Play("click 14 0 12 up\nwait 2");
    EXPECT_FALSE(isShut());
    Play("wait 1.2");
    EXPECT_TRUE(isShut());
}

TEST_F(Spawning, PeopleOfDoorsOntoNothingKeepToTheirSteps) {
    Play("click 10 1 12 left\nclick 14 0 12 right\nwait 120");
    // People are ordered by key, and so by the voxel before their door: x = 9, 11 and 15. Index 1
    // is the person of the fixture's own door, who is free to roam the quay.
    EXPECT_EQ(CharactersByKey().at(0)->GetMyCoords(), Int3(29, 3, 37));
    EXPECT_EQ(CharactersByKey().at(2)->GetMyCoords(), Int3(45, 2, 37)) << "on the landing stage";
}

}  // namespace
}  // namespace hamletry
