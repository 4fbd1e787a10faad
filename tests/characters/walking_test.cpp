/*
 * Moves people through a small town by scenario commands and by direct calls to CharacterMovement,
 * lets simulated time pass, then checks where they stand, which way they face and which markers
 * show. The first fixture takes up the steering tool in its constructor, so a click is an order
 * from the start; the second builds on it and reads the markers. Slots are a third of a voxel
 * wide: voxel 13 covers slots 39 to 41. Expected slots depend on the waits, so a change of pace or
 * delay shifts them.
 */
#include <optional>
#include <set>

#include "characters/hamlet_test.h"
#include "characters/people/character_movement.h"
#include "characters/steering/character_manual_controlling_system.h"
#include "characters/steering/character_manual_navigator.h"
#include "content/navigation/nav_kit.h"
#include "world/effects/highlight_object.h"

namespace hamletry {
namespace {

using testing::ElementsAre;

class Walking : public HamletTest {
protected:
    Walking() { Steer(); }

    static CharacterMovement& Movement() { return *Person().Owner().Get<CharacterMovement>(); }
    /// From the door straight across the quay.
    static Int3 Ahead(int slots) { return DoorSlot + slots * Dir::Right; }
    void WalkTo(Int3 slot) {
        // The counter lasts for the whole test, so expected counts are running totals over all its
        // walks.
        Movement().MoveToPoint(slot, [this] { ++completions; });
    }

    int completions = 0;
};

TEST_F(Walking, APersonWalksToTheClickedSlotFacingTheWay) {
    // Without an offset a click means the middle slot of the face: 13 * 3 + 1 = 40. The offset 0 1
    // adds one along z, 12 * 3 + 1 + 1 = 38.
    Play("click 13 0 12 up 0 1\nwait 6");
    EXPECT_EQ(Person().GetMyCoords(), Int3(40, 3, 38));
    EXPECT_NEAR(Person().Owner().Position().y, 3, 0.01f);
    Play("click 13 0 10 up\nwait 6");
    EXPECT_EQ(Person().Owner().YawAngle(), 180);
    Play("click 10 1 12 up\nwait 20");
    EXPECT_EQ(Person().GetMyCoords(), Int3(40, 3, 31)) << "there is no way onto the roof";
}

TEST_F(Walking, TheCompletionIsCalledOnceUnlessThereIsNoPathOrTheWalkIsCancelled) {
    WalkTo(DoorSlot);
    // No time passes before this check: a walk to the slot where the person already stands
    // completes within the call.
    EXPECT_EQ(completions, 1);
    WalkTo({1, 1, 1});
    int cancellations = 0;
    // No walk is under way here. Both cancels share one counter that ends at 1, so just one of the
    // two callbacks runs.
    Movement().CancelMovement([&] { ++cancellations; });
    WalkTo(Ahead(2));
    Play("wait 3");
    EXPECT_EQ(completions, 2);

    WalkTo(Ahead(9));
    Play("wait 0.3");
    Movement().CancelMovement([&] { ++cancellations; });
    Play("wait 3");
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(cancellations, 1);
    EXPECT_EQ(Person().GetMyCoords(), Ahead(3)) << "the stride is finished";
}

TEST_F(Walking, AWalkBegunInMidStrideCutsNoCorner) {
    WalkTo(Ahead(9));
    Play("wait 0.1");
    Movement().CancelMovement([] {});
    WalkTo(Ahead(1) + 2 * Dir::Forward);
    Play("wait 0.5");
    // The person has reached the centre of Ahead(1) and is still on the door's row. A new path
    // that left the unfinished stride at once would have moved z off 37.5 before x came to 34.5.
    EXPECT_NEAR(Person().Owner().Position().x, 34.5f, 0.01f);
    EXPECT_NEAR(Person().Owner().Position().z, 37.5f, 0.05f);
    EXPECT_TRUE(Reaches(Ahead(1) + 2 * Dir::Forward));
}

TEST_F(Walking, AWalkStopsTwoWaypointsBeforeCoveredGround) {
    AddObstacle(Object::Create("Beam"), Vec3(Ahead(3) + Dir::Up) + 0.5f);
    Play("wait 1.1");
    WalkTo(Ahead(6));
    Play("wait 5");
    EXPECT_EQ(Person().GetMyCoords(), Ahead(1));
    // Completion does not mean arrival: it is reported although the walk ended five slots short of
    // Ahead(6).
    EXPECT_EQ(completions, 1);
}

TEST_F(Walking, AWalkStopsAtAHouseThatWasBuiltMeanwhile) {
    // The order is for slot 43. The house then fills slots 39 to 41, which leaves 38 as the last
    // one before its wall.
    Play("click 14 0 12 up\nfill 13 1 12 13 1 12\nwait 8");
    EXPECT_EQ(Person().GetMyCoords(), Int3(38, 3, 37));
}

TEST_F(Walking, TheBodyFollowsTheGroundWithinHalfAUnit) {
    const Object& body = *Person().Owner().Find("Body");
    for (const auto [top, expected] : {std::array{0.2f, 0.2f}, {0.7f, 0.5f}}) {
        // The tops lie 0.2 and 0.7 above the floor at 3. The body rises by the first in full and
        // by the second only up to the limit of 0.5.
        AddGround(Object::Create("Step"), {{33, 3, 37}, {34, 3 + top, 38}});
        player.Step(2);
        EXPECT_NEAR(body.LocalPosition().y, expected, 0.02f);
    }
    WalkTo(Ahead(2));
    Play("wait 2");
    EXPECT_NEAR(body.Position().y, 3, 0.01f);
}

TEST_F(Walking, APersonLeftInTheAirOrInAWallReturnsToTheDoorAfterThreeSeconds) {
    for (Vec3 nowhere : {Vec3(60, 9, 60), Vec3(31.5f, 3, 37.5f)}) {
        // The time counts from this placing: nothing has moved after 2.7 seconds, and after 3.2
        // the person is at the door.
        Movement().PlaceAt(nowhere);
        Play("wait 2.7");
        EXPECT_EQ(Person().Owner().Position(), nowhere);
        Play("wait 0.5");
        EXPECT_EQ(Person().GetMyCoords(), DoorSlot);
    }
}

TEST_F(Walking, APersonWhoseDoorstepIsTakenComesOutBesideIt) {
    AddObstacle(Object::Create("Tree"), Vec3(DoorSlot) + 0.5f);
    Play("wait 4.4");
    // Exactly 1 admits only slots that share a side with the doorstep; a diagonal one would give
    // 1.41.
    EXPECT_EQ(glm::distance(Vec3(Person().GetMyCoords()), Vec3(DoorSlot)), 1);
}

TEST_F(Walking, StrollsThatEndAtOnceDoNotChainForEver) {
    Object& canopy = Object::Create("Canopy");
    for (int x = 30; x < 45; ++x)
        for (int z = 30; z < 45; ++z)
            if (Int3(x, 3, z) != DoorSlot) AddObstacle(canopy, Vec3(x, 4, z) + 0.5f);
    // Putting the steering tool down lets strolls begin, and with the slots round the door covered
    // they have nowhere to go. If the end of one started the next within the same call, this wait
    // would not return.
    Play("wait 1.1\ntool stone\nwait 30");
    EXPECT_EQ(Person().GetMyCoords(), DoorSlot);
}

TEST_F(Walking, APersonWhoseStrollFindsNoEndWithinItsBudgetStandsAWhile) {
    using enum CharacterNavigator::State;
    // Of x 10 to 14 and z 10 to 14, the clears spare only 10 12, under the house, and 11 12, the
    // tile before the door.
    Play("clear 12 0 10 14 0 14\nclear 10 0 10 11 0 11\nclear 10 0 13 11 0 14\ntool stone");
    CharacterNavigator& person = Person();
    const Vec3 doorstep = person.Owner().Position();
    person.moveDestinationMinDistance = 7;
    person.moveDestinationMaxDistance = 9;
    std::set<int> budgets;
    for (int stroll = 0; stroll < 20; ++stroll) {
        // The using declaration above makes Walking the navigator's state in this body, not the
        // fixture.
        person.SetState(Walking);
        person.TryMovingTowardsRandomPoint();
        // From the doorstep, the one tile left has nine slots: the start, seven to flood and one to end on.
        const bool fits = person.moveDestinationDistance == 7;
        EXPECT_EQ(person.CurrentState(), fits ? Walking : Idle);
        EXPECT_EQ(Movement().IsMoving(), fits);
        Until([] { return !Movement().IsMoving(); });
        // Each stroll has to start from the doorstep, or the count of nine slots no longer holds.
        Movement().PlaceAt(doorstep);
        budgets.insert(person.moveDestinationDistance);
    }
    // The maximum of 9 is itself never drawn. Both budgets must turn up, or one of the two
    // outcomes went untested.
    EXPECT_THAT(budgets, ElementsAre(7, 8));
}

class Steering : public Walking {
protected:
    /// For each person: "steered", "steerable", or nothing when no marker shows. The two differ in shape and colour.
    static std::vector<std::string> Markers() {
        std::vector<std::string> markers;
        for (const CharacterNavigator* person : CharactersByKey()) {
            const auto& manual = *person->Owner().Get<CharacterManualNavigator>();
            // A marker that is active in the wrong colour counts as not shown, so it reads as an
            // empty string in the list.
            const auto shows = [](const HighlightObject& marker, Color color) {
                return marker.Owner().IsActive() && marker.meshes[0]->GetMaterial().baseColor == color;
            };
            const bool steered = shows(*manual.selectedHighlightObj, manual.selectedColor);
            const bool steerable = shows(*manual.characterHighlightObj, manual.highlightedColor);
            EXPECT_NE(manual.selectedHighlightObj->meshes[0]->GetMesh(),
                      manual.characterHighlightObj->meshes[0]->GetMesh());
            EXPECT_FALSE(steered && steerable);
            markers.push_back(steered ? "steered" : steerable ? "steerable" : "");
        }
        return markers;
    }
    // Ends with the steering tool in hand, because the markers show only while it is.
    void AddNeighbour() { Play("tool large1\nfill 14 1 14 14 1 14\ntool door\nclick 14 1 14 left\ntool steer"); }
};

TEST_F(Steering, OnePersonIsPickedAtATimeAndMarkedSo) {
    AddNeighbour();
    EXPECT_THAT(Markers(), ElementsAre("steerable", "steerable"));
    const auto& manual = *Person().Owner().Get<CharacterManualNavigator>();
    EXPECT_GT(manual.highlightedColor.r, std::max(manual.highlightedColor.g, manual.highlightedColor.b) + 0.3f)
        << "red";
    EXPECT_GT(manual.selectedColor.b, std::max(manual.selectedColor.r, manual.selectedColor.g) + 0.3f) << "blue";
    Play("pick 0");
    EXPECT_THAT(Markers(), ElementsAre("steered", ""));
    Play("pick 1");
    EXPECT_THAT(Markers(), ElementsAre("", "steered"));
    // Picking the second person must also release the first from manual control, not just move the
    // marker.
    EXPECT_FALSE(Person().handleManually);
    Play("tool stone\npick 0");
    EXPECT_THAT(Markers(), ElementsAre("", ""));
}

TEST_F(Steering, AClimberFacesTheWallToTheLastRungAndCannotBePicked) {
    Play("tool stone\nfill 13 1 12 13 1 12\ntool ladder\nclick 13 1 12 left\nwait 2");
    Steer();
    Play("click 13 1 12 up\nwait 12\nclick 11 0 12 up");
    // The roof is at height 6 and the ground at 3, so below 5 the person is on the ladder, on the
    // way down.
    ASSERT_TRUE(Until([] { return Person().Owner().Position().y < 5; }));
    Play("tool stone");
    Steer();
    EXPECT_THAT(Markers(), ElementsAre("steerable"));

    ASSERT_TRUE(Until([] { return Person().Owner().Position().y < 3.2f; }));
    EXPECT_TRUE(Person().IsClimbing());
    // The ladder hangs on the left side of voxel 13, so 90 degrees looks right, at the wall, even
    // this close to the ground.
    EXPECT_EQ(Person().Owner().YawAngle(), 90);
}

TEST_F(Steering, APersonCanBePickedAgainAfterSomebodyHasLeftTown) {
    AddNeighbour();
    Play("pick 0");
    // The one who leaves is not the one picked, yet the selection is dropped.
    CharactersByKey().at(1)->Owner().Destroy();
    player.Step();
    EXPECT_EQ(CharacterManualControllingSystem::SelectedCharacter(), nullptr);
    // Nobody steers the one picked before, and it is marked as anybody else.
    EXPECT_THAT(Markers(), ElementsAre("steerable"));
    EXPECT_FALSE(Person().handleManually);
    Play("pick 0\nclick 12 0 12 up");
    EXPECT_TRUE(Reaches({37, 3, 37}));
}

TEST_F(Steering, MarksTheSlotUnderTheCursorWhileSomebodyIsPickedAndLeavesItOffTheTown) {
    const HighlightObject& marker = *CharacterManualControllingSystem::Instance->highlightObject;
    const auto shownAt = [&marker]() -> std::optional<Vec3> {
        if (!marker.Owner().IsActive()) return std::nullopt;
        return marker.Owner().Position();
    };
    // Changing tools drops the pick made by the constructor, so that the first check runs with
    // nobody picked.
    Play("tool stone\ntool steer");
    player.PointAt({.voxel = {12, 0, 12}});
    EXPECT_EQ(shownAt(), std::nullopt) << "nobody is picked";

    Play("pick 0");
    player.PointAt({.voxel = {12, 0, 12}});
    EXPECT_EQ(shownAt(), Vec3(37.5f, 3.5f, 37.5f));
    player.RestPointer();
    Play("wait 0.5");
    EXPECT_EQ(shownAt(), Vec3(37.5f, 3.5f, 37.5f)) << "no face: the marker stays";
    // The face leads out of the voxel: z is 12 * 3 + 3 = 39 and the height 1 * 3 + 1 = 4, each
    // plus a half for the slot's centre.
    player.PointAt({.voxel = {10, 1, 12}, .face = Dir::Forward});
    EXPECT_EQ(shownAt(), Vec3(31.5f, 4.5f, 39.5f)) << "before the wall";
    Play("tool stone");
    EXPECT_EQ(shownAt(), std::nullopt);
}

TEST_F(Steering, ADisabledPersonNoLongerHearsOfOthersBeingPicked) {
    Person().Owner().SetActive(false);
    CharacterManualNavigator::OnCharacterSelectedEvent.Raise();
    // An active person would be released by this event, as when somebody else is picked; a
    // disabled one keeps the flag.
    EXPECT_TRUE(Person().handleManually);
}

TEST_F(Steering, ACommandDuringAWalkIsObeyedASecondLater) {
    // The second order comes in mid-walk. The person stands still 0.8 seconds after it and is
    // moving again at 1.1.
    Play("click 14 0 12 up\nwait 1\nclick 11 0 10 up\nwait 0.8");
    EXPECT_FALSE(Movement().IsMoving());
    Play("wait 0.3");
    EXPECT_TRUE(Movement().IsMoving());
    EXPECT_TRUE(Reaches({34, 3, 31}));
}

TEST_F(Steering, APersonWaitsForOrdersUntilTheToolIsPutDown) {
    // Forty seconds without a step show that no stroll starts while the person is held; once the
    // tool is down, one starts within 10.3.
    EXPECT_FALSE(Until([] { return Movement().IsMoving(); }, 40));
    Play("tool stone");
    EXPECT_TRUE(Until([] { return Movement().IsMoving(); }, 10.3f));
}

}  // namespace
}  // namespace hamletry
