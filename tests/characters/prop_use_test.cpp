/*
 * Follows a person through the use of a prop: walking up to it, sliding on, using it for a while
 * and stepping back, with interruptions at various moments. PlaceSeat comes before SendToSeat, as
 * the prop has to be registered before anyone can be sent to it. IsAtProp starts before
 * IsUsingProp, so tests can catch the moments in between. The prop's own IsOccupied has to agree
 * with what its user does, however the use ends.
 */
#include "characters/hamlet_test.h"
#include "characters/people/character_movement.h"
#include "characters/props/character_point_of_interest_interaction.h"
#include "characters/props/prop_component.h"
#include "content/navigation/nav_kit.h"
#include "content/navigation/usable_kit.h"
#include "engine/animation/animator.h"

namespace hamletry {
namespace {

using State = CharacterNavigator::State;

class PropUse : public HamletTest {
protected:
    // The seat is in slot (37, 3, 37), and its spot is approached from the left, at x = 36.
    static inline const Int3 ApproachSlot{36, 3, 37};

    /// In the middle of voxel (12, 1, 12), to be sat on from the side of the door.
    PropComponent& PlaceSeat(std::vector<UsableSpot> spots = {{Pastime::Sit, Axis::Left, Vec3(0), -90}}) {
        Object& seat = Object::Create("Seat").SetPosition({37.5f, 3, 37.5f});
        AddObstacle(seat, {0, 0.5f, 0});
        MakeUsable(seat, Vec3(0), spots);
        Play("wait 1.6");
        return *seat.GetInChildren<PropComponent>();
    }
    // The PropComponent sits on a child of the seat, so removing the whole seat has to start from
    // the parent.
    static Object& SeatOf(PropComponent& prop) { return *prop.Owner().Parent(); }
    void SendToSeat() { Play("click 12 0 12 up"); }
    bool SitsDown() {
        return Until([] { return Person().IsUsingProp(); });
    }
    // True at once for a person who has not reached a prop, so it means something only after
    // SitsDown or a wait for IsAtProp.
    bool GetsFree(float seconds = 30) {
        return Until([] { return !Person().IsAtProp(); }, seconds);
    }
    static std::string Clip() { return Person().Owner().GetInChildren<Animator>()->PlayingClip().name; }
};

TEST_F(PropUse, APersonSitsDownForAWhileAndStepsBack) {
    Steer();
    const PropComponent& seat = PlaceSeat();
    const Object& body = *Person().Owner().Find("Body");
    SendToSeat();
    ASSERT_TRUE(SitsDown());
    Play("wait 2");
    EXPECT_TRUE(seat.IsOccupied());
    EXPECT_EQ(Clip(), "sitting");
    EXPECT_EQ(Person().Owner().YawAngle(), 270);
    // The body is a child that moves by itself, so its height tells whether the person is on the
    // seat or back on the floor at 3.
    EXPECT_GT(body.Position().y, 3.1f);

    // Two seconds of the use are already over. With durations of 10 and 20, say, the person must
    // stay for 8 more and then be free within another 12, which is 2 beyond the longest use.
    EXPECT_FALSE(GetsFree(static_cast<float>(seat.minInteractionDuration) - 2));
    EXPECT_TRUE(GetsFree(static_cast<float>(seat.maxInteractionDuration - seat.minInteractionDuration) + 2));
    Play("wait 0.5");
    EXPECT_FALSE(seat.IsOccupied());
    EXPECT_EQ(Clip(), "Stand");
    EXPECT_EQ(Person().GetMyCoords(), ApproachSlot);
    EXPECT_NEAR(body.Position().y, 3, 0.01f);
}

TEST_F(PropUse, AClickOnAnyPartOfAPropSendsThePersonToUseIt) {
    // The second entry is the part of the face that is clicked, counted from its middle. For the
    // table, "-1 0" on voxel (13, 0, 12) means slot (39, 3, 37) instead of (40, 3, 37).
    const std::pair<const char*, const char*> cases[] = {{"bench", "0 0"},  {"table", "-1 0"},   {"lamp", "0 0"},
                                                         {"barrel", "0 0"}, {"planter", "0 0"},  {"stall", "1 0"},
                                                         {"well", "0 1"},   {"fountain", "1 1"}, {"statue", "0 0"}};
    for (const char* ground : {"turf", "paving"}) {
        for (const auto& [prop, part] : cases) {
            Play(fmt::format("tool prop {}\nclick 13 0 12 up\nwait 2", prop));
            Steer();
            Play(fmt::format("click 13 0 12 up {}", part));
            ASSERT_TRUE(Until([] { return Person().IsUsingProp(); }, 9)) << prop << " on " << ground;
            // The person walks clear of the prop before it is taken away, so that the next one can
            // be placed and reached from the same side.
            Play("click 11 0 12 up");
            ASSERT_TRUE(Reaches({34, 3, 37}));
            Play(fmt::format("tool prop {}\nrightclick 13 0 12 up", prop));
        }
        // The ground changes here and not through the loop's label: the first round runs on turf,
        // and this paves the nine voxels round the prop for the second.
        Play("tool road");
        for (int x = 12; x <= 14; ++x)
            for (int z = 11; z <= 13; ++z) Play(fmt::format("click {} 0 {} up", x, z));
    }
}

TEST_F(PropUse, APropThatDisappearsFreesItsUser) {
    const struct {
        const char* moment;
        std::function<void()> reachIt;
    } cases[] = {
        {"approach", [&] { Play("wait 0.3"); }},
        {"slide", [&] { Until([] { return Person().IsAtProp(); }), Play("wait 0.4"); }},
        {"use", [&] { SitsDown(), Play("wait 2"); }},
        {"forced end", [&] { SitsDown(), Person().ForceCancelInteraction([] {}), Play("wait 0.3"); }},
    };
    Steer();
    // The Ref turns false if the person is destroyed, so a replacement at the door cannot pass for
    // the same person.
    const Ref<CharacterNavigator> person = Person();
    for (const auto& [moment, reachIt] : cases) {
        // The moments follow the course of a use: still walking, sliding on, settled, and being
        // made to get up. Each must end with the person standing and able to walk.
        SCOPED_TRACE(moment);
        PropComponent& seat = PlaceSeat();
        SendToSeat();
        reachIt();
        SeatOf(seat).Destroy();
        Play("wait 2.5");
        ASSERT_TRUE(person);
        EXPECT_FALSE(person->IsAtProp());
        EXPECT_EQ(Clip(), "Stand");
        // Walking to DoorSlot proves that the person obeys again, and puts them back at the start
        // for the next case.
        Play("click 11 0 12 up -1 0\nwait 3");
        EXPECT_EQ(person->GetMyCoords(), DoorSlot);
    }
}

TEST_F(PropUse, ACommandGetsAPersonUpAndFreesTheProp) {
    Steer();
    const PropComponent& seat = PlaceSeat();
    SendToSeat();
    ASSERT_TRUE(SitsDown());
    // Two commands come while the person is still seated, and the later one has to win: voxel (11,
    // 0, 14) gives slot (34, 3, 43).
    Play("click 11 0 10 up\nclick 11 0 14 up");
    EXPECT_TRUE(GetsFree(2));
    EXPECT_FALSE(seat.IsOccupied());
    EXPECT_TRUE(Reaches({34, 3, 43}));
}

TEST_F(PropUse, AFinishedUseIsForgottenSoNobodyIsPulledBackToIt) {
    Steer();
    PlaceSeat();
    SendToSeat();
    ASSERT_TRUE(SitsDown() && GetsFree());
    Play("click 14 0 14 up\nwait 10");
    // Idle is the state in which a use that was still remembered could take the person back to the
    // seat.
    Person().SetState(State::Idle);
    Play("wait 3");
    EXPECT_EQ(Person().GetMyCoords(), Int3(43, 3, 43));
}

TEST_F(PropUse, AUseThatThePropRefusesIsGivenUpAfterFortySeconds) {
    Steer();
    PropComponent& seat = PlaceSeat();
    SendToSeat();
    Until([] { return Person().IsAtProp(); });
    // The seat is taken between arrival and use, so the use is refused and the person is left
    // waiting at the prop.
    seat.SetOccupied(true);
    EXPECT_FALSE(GetsFree(40));
    EXPECT_TRUE(GetsFree(2));
    EXPECT_TRUE(seat.IsOccupied()) << "by whoever came first";
}

TEST_F(PropUse, ASpotThatCannotBeReachedGivesWayToAnother) {
    Steer();
    // Nine spots lie 30 slots to the side, at x = 67, far off the quay, which ends at 44. Only the
    // tenth can be reached, so a single failed attempt must not end the search.
    std::vector<UsableSpot> spots(9, {.approach = {30, 0, 0}});
    spots.push_back({.approach = Axis::Left});
    PlaceSeat(spots);
    SendToSeat();
    EXPECT_TRUE(SitsDown());
}

TEST_F(PropUse, APersonWaitsForABusyPropButThinksOfSomethingElseWhenNoneCanBeUsed) {
    Steer();
    PropComponent& seat = PlaceSeat();
    // With Idle as the one state to choose from, thinking of something else always shows as Idle.
    Person().statePatternsList = {State::Idle};
    const auto thinksAgain = [&] {
        Person().SetState(State::Interacting);
        Person().TryInteractingWithNearbyInterestPoint();
        return Person().CurrentState() == State::Idle;
    };
    // The first beam is two slots above the seat. The second is at head height over slot (34, 3,
    // 37), between the door at 33 and the approach slot at 36.
    for (const auto& [slot, why] :
         {std::pair{Int3(37, 5, 37), "roofed over"}, {Int3(34, 4, 37), "no headroom on the way"}}) {
        Object& beam = Object::Create("Beam");
        AddObstacle(beam, Vec3(slot) + 0.5f);
        Play("wait 1.1");
        EXPECT_TRUE(thinksAgain()) << why;
        beam.Destroy();
        player.Step();
    }
    seat.SetOccupied(true);
    // A busy prop is worth waiting for, unlike one that cannot be used: the state stays
    // Interacting and the person stands still.
    EXPECT_FALSE(thinksAgain()) << "somebody sits there";
    EXPECT_FALSE(Person().Owner().Get<CharacterMovement>()->IsMoving());
    seat.SetOccupied(false);
    Person().TryInteractingWithNearbyInterestPoint();
    EXPECT_TRUE(SitsDown());
}

TEST_F(PropUse, APropIsFreedWhenItsUserLeavesTown) {
    const PropComponent& seat = PlaceSeat();
    // Nobody is steered here, so the person has to find the seat unprompted, hence the long limit.
    ASSERT_TRUE(Until([] { return Person().IsUsingProp(); }, 300));
    AIManager::Instance->CanSpawnCharacters(false);
    Play("wait 1.5");
    EXPECT_FALSE(seat.IsOccupied());
}

TEST_F(PropUse, AMirroredPropTurnsItsSpotsRound) {
    Object& seat = Object::Create("Seat").SetPosition({37.5f, 3, 37.5f}).SetLocalScale({1, 1, -1});
    MakeUsable(seat, Vec3(0), {{.approach = Axis::Forward}});
    auto& prop = *seat.GetInChildren<PropComponent>();
    // Both fields are set before any time passes, so they are in place when the prop sets itself
    // up during the wait. A z scale of -1 then turns the spot from yaw 0 to 180.
    prop.zMirror = true;
    prop.objectToCheckForMirror = seat;
    Play("wait 1.6");
    EXPECT_EQ(prop.interactionPointsList[0].interactionPointTransform->YawAngle(), 180);
}

}  // namespace
}  // namespace hamletry
