/*
 * Places props by click, by touch and by direct calls as in loading, and checks where they fit,
 * what takes them away and what they do to light and walking. The fixture records the placing and
 * removing events in two lists, and Standing asks the scene which pieces really are placed. The
 * two views differ on purpose: a preview is in the scene without being placed, and a loaded prop
 * stands without a placing event.
 */
#include "characters/props/prop_component.h"
#include "content/props/prop_catalogue.h"
#include "engine/render/light.h"
#include "placement/ground_test.h"
#include "placement/props/small_prop_placement_system.h"
#include "world/effects/clickable_object.h"
#include "world/input/device_manager.h"

namespace hamletry {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Props = SmallPropPlacementSystem;

class SmallProps : public GroundTest {
protected:
    struct Placed {
        Vec3 position;
        float offset;
        int rotation, index;
        std::vector<Int3> slots;
    };

    /// The names of the placed props, oldest first.
    static std::vector<std::string> Standing() {
        std::vector<std::string> names;
        // The preview is a piece of the same type, so the search through the scene finds it too
        // and IsPlaced must sort it out.
        for (const auto* prop : Scene::Root().GetAllInChildren<SmallPropGraphicalPiece>())
            if (Props::Instance->IsPlaced(prop)) names.push_back(prop->Owner().name);
        return names;
    }

    void StartOnMobile() {
        // The device is set before "new", so that the new town starts with it. The quay is then
        // laid again.
        DeviceManager::BuildDevice = DeviceManager::Device::Mobile;
        Play("new\ntool stone\nfill 10 0 10 17 0 14");
    }

    // Both lists are declared before the subscriptions that write to them; members are destroyed
    // in reverse order, so the lists outlive the callbacks.
    std::vector<Placed> placed;
    std::vector<Vec3> removed;
    Subscription onPlaced = Props::OnPropPlaced_EventWithData.Subscribe(
        [this](Vec3 position, float offset, int rotation, int index, const std::vector<Int3>& slots) {
            placed.push_back({position, offset, rotation, index, slots});
        });
    Subscription onRemoved =
        Props::OnPropRemoved_EventWithData.Subscribe([this](Vec3 position, int) { removed.push_back(position); });
};

TEST_F(SmallProps, EachCanBePlacedAndIsSavedUnderItsOwnIndex) {
    const char* names[] = {"bench", "table",    "lamp",   "barrel",  "planter", "stall",
                           "well",  "fountain", "statue", "lantern", "sign",    "flowerbox"};
    Play("tool large1\nfill 11 1 14 13 1 14");
    for (int index = 0; index < 12; ++index) {
        Play(fmt::format("tool prop {}", names[index]));
        // The first nine stand on the quay, five to a row: index 7 goes to voxel (13, 12). The
        // last three need a wall, and index 9 to 11 give the houses at x = 11 to 13.
        Play(index < 9 ? fmt::format("click {} 0 {} up", 11 + index % 5, 11 + index / 5)
                       : fmt::format("click {} 1 14 back", 2 + index));
        ASSERT_EQ(std::ssize(placed), index + 1) << names[index];
        EXPECT_EQ(placed.back().index, index);
    }
    EXPECT_THAT(Standing(), testing::ElementsAreArray(names));

    // The points of interest are read after a wait. A prop's own slot must be closed to walkers,
    // while the slots from which it is used must be open.
    player.Wait(2);
    std::size_t usable = 0;
    for (const auto& [slot, props] : PathfindingSystem::Instance->RegisteredPointsOfInterest) {
        ++usable;
        EXPECT_FALSE(IsWalkable(slot));
        for (const auto& point : props.at(0)->interactionPointsList)
            EXPECT_TRUE(IsWalkable(point.approachingPointCoords)) << fmt::format("{}", slot);
    }
    EXPECT_EQ(usable, 9u);
}

TEST_F(SmallProps, ANameThatContainsAnotherKeepsItsOwnIndex) {
    // A bare piece with the bench's footprint and the parts it needs to be shown and clicked.
    const Template longBench("long bench", [](Object& object) {
        auto& prop = object.Add<SmallPropGraphicalPiece>();
        prop.slotsInfoHeight1 = PropCatalogue()[0].Get<SmallPropGraphicalPiece>()->slotsInfoHeight1;
        prop.graphicsParent = object.AddChild("Graphics");
        prop.highlightObject = object.AddChild("Ghost").Add<HighlightObject>();
        prop.clickableObject = object.Add<ClickableObject>();
    });
    Props::Instance->placeablePropsList.push_back(longBench);
    Play("tool prop bench");
    Props::Instance->SelectProp(longBench);
    Play("click 12 0 12 up");
    // The new template follows twelve others in the list. A search for a name contained in "long
    // bench" would stop at the bench, index 0.
    EXPECT_EQ(placed.at(0).index, 12);
}

TEST_F(SmallProps, TurnWithTheirFootprintAndKeepTheTurnForTheNext) {
    // The second click is one slot along z, inside the first table's footprint of z = 36 to 38,
    // and is refused. The third is one slot along x, where the turned table is clear of the first.
    Play("tool prop table\nrotate\nclick 12 0 12 up\nclick 12 0 12 up 0 1\nclick 12 0 12 up 1 0");
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[1].rotation, 90);
    EXPECT_THAT(placed[0].slots, testing::UnorderedElementsAre(Int3(37, 3, 36), Int3(37, 3, 37), Int3(37, 3, 38),
                                                               Int3(37, 4, 36), Int3(37, 4, 37), Int3(37, 4, 38)));
}

TEST_F(SmallProps, NeedOneKindOfFloorUnderTheWholeFootprint) {
    Play(R"(tool stone
        fill 10 1 13 10 1 13
        tool large1
        fill 11 1 12 13 1 14
        tool random1
        fill 14 1 12 16 1 14
        tool road
        click 15 0 10 up
        tool forest
        click 17 0 10 up
        tool prop well)");
    // A shift of 1 0 starts the well in a voxel's last slot, so it reaches into the next voxel:
    // for x = 15 that is from slot 47 into 48. A shift of -1 -1 keeps it within one voxel.
    const struct {
        const char *name, *spot;
        bool fits;
    } cases[] = {
        {"over the water", "17 0 12 up 1 0", false},    {"half on a road", "15 0 10 up -1 -1", false},
        {"in a wood", "17 0 10 up -1 -1", false},       {"stone and building", "10 1 13 up 1 0", false},
        {"one large building", "12 1 13 up 1 0", true}, {"two town houses", "15 1 13 up 1 0", false},
        {"one town house", "15 1 13 up -1 -1", true},
    };
    for (const auto& [name, spot, fits] : cases) {
        // Clears the record only; wells that fitted stay in the town.
        placed.clear();
        Play(fmt::format("click {}", spot));
        EXPECT_EQ(!placed.empty(), fits) << name;
    }
}

TEST_F(SmallProps, StandOnRoadsAndGoWithTheirGround) {
    Play("tool road\nclick 11 0 11 up\ntool prop barrel\nclick 11 0 11 up\nclick 13 0 11 up\nclick 15 0 11 up");
    EXPECT_EQ(placed.at(0).position, Vec3(34.5f, 4.5f, 34.5f));
    // The placing event gives a point one slot above the floor with an offset of -1: 4.5 - 1 is
    // the 3.5 that the removal events report below.
    EXPECT_EQ(placed.at(0).offset, -1);
    // Three ways to lose the ground, one for each barrel in turn: the road is removed, the quay is
    // cleared, and a block is set in the prop's place.
    Play("tool road\nrightclick 11 0 11 up\nclear 13 0 11 13 0 11\ntool stone\nfill 15 1 11 15 1 11");
    EXPECT_THAT(removed, ElementsAre(Vec3(34.5f, 3.5f, 34.5f), Vec3(40.5f, 3.5f, 34.5f), Vec3(46.5f, 3.5f, 34.5f)));
    // The pieces themselves are looked for after a wait, and with the stone tool chosen there is
    // no preview among them either.
    player.Wait(1);
    EXPECT_THAT(Scene::Root().GetAllInChildren<SmallPropGraphicalPiece>(), IsEmpty());
}

TEST_F(SmallProps, OnAPlazaGoWithThePavingThatTheBroomTakesAndStayOnWhatTurnsToTrack) {
    // Erasing a corner of a plaza of four takes the paving round that corner; the rest turns to track.
    Play(
        "tool road\nclick 11 0 11 up\nclick 12 0 11 up\nclick 11 0 12 up\nclick 12 0 12 up\n"
        "tool prop bench\nclick 11 0 11 up 1 1\ntool prop lamp\nclick 11 0 12 up 1 -1\n"
        "tool prop barrel\nclick 12 0 12 up\ntool prop planter\nclick 12 0 11 up\n"
        "mode erase\nclick 11 0 12 up -1 1");
    EXPECT_THAT(Standing(), ElementsAre("barrel", "planter"));
    EXPECT_THAT(SlotsHolding(SlotData::Road_Plaza), IsEmpty());
    // Three voxel middles and two joining slots for each of the two pairs of neighbours: 3 + 4.
    EXPECT_THAT(SlotsHolding(SlotData::Road_Rural), testing::SizeIs(7));
}

TEST_F(SmallProps, OnAWallFaceAwayFromItAndGoWhenItChanges) {
    // A sign fits neither on the ground nor on a roof.
    Play("tool large1\nfill 12 1 12 12 1 12\ntool prop sign\nclick 14 0 12 up\nclick 12 1 12 up");
    EXPECT_THAT(Standing(), IsEmpty());
    Play("click 12 1 12 left\nclick 12 1 12 left 0 1\nclick 12 1 12 back");
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].rotation, 270);
    EXPECT_EQ(placed[2].rotation, 180);

    // The same kind written again, as happens whenever a neighbouring tile changes.
    Grid3By3::AddData({12, 1, 12}, Corners::leftIndices[1], SlotData::Wall_Decoration);
    Grid3By3::UpdateAllSystems();
    EXPECT_EQ(Standing().size(), 3u);
    // The window changes the back wall only, so the two signs on the left stay.
    Play("tool window\nclick 12 1 12 back");
    EXPECT_EQ(Standing().size(), 2u);
    Play("clear 12 1 12 12 1 12");
    EXPECT_THAT(Standing(), IsEmpty());
}

TEST_F(SmallProps, ARightClickOnAnyPartRemovesOnePropAtOnce) {
    Play("tool prop lamp\nclick 12 0 12 up\nclick 14 0 12 up\nclick 16 0 12 up\nwait 1");
    const auto clickHead = [&](float x, Player::Button button) {
        // Points well above the floor slot, at the upper part of the prop, with x at the middle of
        // its voxel: 14 * 3 + 1.5 is 43.5.
        player.PointAt({x, 5, 37.5f}, {x, 5, 30});
        player.Click(button);
    };
    clickHead(37.5f, Player::Button::Right);
    EXPECT_THAT(removed, ElementsAre(Vec3(37.5f, 3.5f, 37.5f)));
    // Another tool's right click must leave the lamp alone, and so must a right click of the lamp
    // tool on empty ground.
    Play("tool road");
    clickHead(43.5f, Player::Button::Right);
    Play("tool prop lamp\nrightclick 11 0 11 up");
    EXPECT_EQ(removed.size(), 1u);
    Play("rightclick 16 0 12 up\ntool stone\nmode erase");
    clickHead(43.5f, Player::Button::Left);
    EXPECT_THAT(Standing(), IsEmpty());
}

TEST_F(SmallProps, APreviewIsNoObstacleAndGivesNoLight) {
    const auto lampsLit = [] {
        return std::ranges::count_if(Props::Instance->Owner().GetAllInChildren<Light>(), &Light::IsLive);
    };
    Play("night\ntool prop lamp\nhover 12 0 12 up\nwait 2");
    EXPECT_TRUE(IsWalkable({37, 3, 37}));
    EXPECT_EQ(lampsLit(), 0);
    Play("click 12 0 12 up\nwait 2");
    // The pointer still rests on the spot that was just taken, so the preview must hide. It may
    // not add a second light either.
    EXPECT_FALSE(Props::Instance->SelectedProp()->highlightObject->Owner().IsActive());
    EXPECT_FALSE(IsWalkable({37, 3, 37}));
    EXPECT_EQ(lampsLit(), 1);
    Play("day");
    EXPECT_EQ(lampsLit(), 0);
}

TEST_F(SmallProps, OnATouchDeviceWaitForThePlaceButton) {
    StartOnMobile();
    bool panelShown = false;
    const auto show = Props::OnPropPlacementInitiateOnTouchDevice_Event.Subscribe([&] { panelShown = true; });
    const auto hide = Props::OnPropPlaced_Event.Subscribe([&] { panelShown = false; });
    // On touch the click just chooses the spot and opens the panel, and the prop can still be
    // turned there.
    Play("tool prop bench\nclick 12 0 12 up\nrotate");
    EXPECT_TRUE(panelShown);
    EXPECT_THAT(placed, IsEmpty());
    Props::Instance->PlaceSmallProp();
    // The second call finds nothing waiting to be placed and must not add a copy.
    Props::Instance->PlaceSmallProp();
    EXPECT_FALSE(panelShown);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].rotation, 90);
    Play("rightclick 12 0 12 up");
    EXPECT_THAT(Standing(), IsEmpty());
}

TEST_F(SmallProps, AreLoadedTurnedAsSavedAndNotRecordedAgain) {
    StartOnMobile();
    Play("tool large1\nfill 12 1 12 12 1 12");
    // The list ends at index 11, so this selects nothing and the placing call after it must do
    // nothing.
    Props::Instance->SetSelectedPropFromList(12);
    Props::Instance->PlaceSelectedProp({33.5f, 3.5f, 33.5f}, {{33, 3, 33}}, 0);
    Props::Instance->SetSelectedPropFromList(9);
    // Three quarter turns make the 270 degrees expected below, the same turn that a click on a
    // left wall gives.
    for (int turn = 0; turn < 3; ++turn) Props::Instance->RotateSmallProp();
    Props::Instance->PlaceSelectedProp({35.5f, 4.5f, 37.5f}, {{35, 4, 37}}, 0);
    EXPECT_THAT(Standing(), ElementsAre("lantern"));
    EXPECT_EQ(Props::Instance->PropAt({35, 4, 37})->GetCurrentRotation(), 270);
    // These direct calls raise no placing event, so loading a town does not record its props a
    // second time.
    EXPECT_THAT(placed, IsEmpty());
}

}  // namespace
}  // namespace hamletry
