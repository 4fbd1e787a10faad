/*
 * Tests how KestroneInputs turns mouse, touch and gamepad input into create, delete, click and
 * hold events, and when it leaves the input to the camera or the interface. Tests feed input
 * through InputFeed, step the player so that it is noticed, and then check the events noted by
 * Signals, the paved voxels, the tile count or the camera's position. How long a press rests and
 * how far it moves decide between click, stroke and camera drag.
 */
#include "content/town/global_states.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "support/controls_test.h"
#include "world/grids/grid_3by3.h"
#include "world/input/kestrone_inputs.h"

namespace hamletry {
namespace {

class Router : public ControlsTest {
protected:
    /// What the router raises during an action: `+` create, `-` delete, `L` and `R` clicks, `l` and `r` holds. A run
    /// of holds is written once.
    static std::string Signals(const std::function<void()>& action) {
        // Declared before the subscriptions, so it is destroyed after them and no handler is left
        // with a dangling reference to it.
        std::string signals;
        std::vector<Subscription> subscriptions;
        const auto note = [&](Event<>& event, char sign) {
            subscriptions.push_back(event.Subscribe([&signals, sign] {
                // Only a hold that directly follows the same hold is dropped. A click in between
                // starts a new run, as in "l+Ll", and repeated clicks all show.
                if (!std::islower(sign) || !signals.ends_with(sign)) signals += sign;
            }));
        };
        note(KestroneInputs::Instance->createTile, '+');
        note(KestroneInputs::Instance->deleteTile, '-');
        note(KestroneInputs::OnLeftMouseButtonClickedEvent, 'L');
        note(KestroneInputs::OnRightMouseButtonClickedEvent, 'R');
        note(KestroneInputs::OnLeftMouseButtonHoldEvent, 'l');
        note(KestroneInputs::OnRightMouseButtonHoldEvent, 'r');
        action();
        return signals;
    }

    static int PavedVoxels() {
        // Looks at the middle slot of each voxel in x and z, at height 3, the lowest slot of the
        // second voxel layer. Voxel 16 is read at 3 * 16 + 1 = 49.
        int count = 0;
        for (int x = 12; x <= 20; ++x)
            for (int z = 12; z <= 20; ++z) count += Grid3By3::Holds({3 * x + 1, 3, 3 * z + 1}, SlotData::AnyRoad);
        return count;
    }

    // The rest before the move picks the gesture: in these tests 0.15 seconds still gives a camera
    // drag, while 0.3 seconds starts a stroke if the tool can paint.
    void Drag(MouseButton button, float restFirst, Vec2 pixels) {
        InputFeed::MoveMouseTo(middle);
        InputFeed::Press(button);
        player.Wait(restFirst);
        MoveMouse(pixels);
        // Read while the button is still down, because the release ends the drag and with it the
        // busy state.
        busyBeforeRelease = CameraFlags::IsBusy();
        InputFeed::Release(button);
        player.Step();
    }

    /// A button that covers the middle of the screen.
    Button& AddButton() {
        Object& canvas = Object::Create("Test canvas");
        canvas.Add<UIRect>();
        canvas.Add<Canvas>(1000);
        if (!EventSystem::Current()) canvas.Add<EventSystem>();
        Object& object = canvas.AddChild("Button");
        // Tall enough that the gamepad's cursor can move up a little and still be on the button.
        object.Add<UIRect>().size = {200, 400};
        object.Add<UIImage>().raycastTarget = true;
        return object.Add<Button>();
    }

    bool busyBeforeRelease = false;
};

TEST_F(Router, APressMeansWhatItsButtonLengthAndModeSay) {
    using enum MouseButton;
    // A click arrives on release, so a longer press reports its hold first: 0.6 seconds on the
    // left gives "l+Ll". After 1 second only the hold remains. The right button's limit is
    // shorter, between 0.4 and 0.6 seconds. Erase mode raises the right click for a left press,
    // but no delete.
    const struct {
        const char* mode;
        MouseButton button;
        float seconds;
        const char* signals;
    } cases[] = {
        {"place", Left, 0.1f, "+Ll"},  {"place", Left, 0.6f, "l+Ll"},  {"place", Left, 1, "l"},
        {"remove", Left, 0.1f, "-Rr"}, {"remove", Left, 1, "r"},       {"erase", Left, 0.1f, "Rr"},
        {"place", Right, 0.1f, "-Rr"}, {"place", Right, 0.4f, "r-Rr"}, {"place", Right, 0.6f, "r"},
        {"erase", Right, 0.1f, "-Rr"},
    };
    for (const auto& [mode, button, seconds, signals] : cases) {
        Play(fmt::format("mode {}", mode));
        EXPECT_EQ(Signals([&, b = button, s = seconds] { Hold(b, s); }), signals) << mode << " for " << seconds;
    }
}

TEST_F(Router, AClickActsForAHoldToolEvenWithAShakyHand) {
    Play("tool road");
    // Three pixels without a rest stay within the tolerance for a click, so exactly one voxel is
    // paved.
    Drag(MouseButton::Left, 0, {3, 0});
    EXPECT_EQ(PavedVoxels(), 1);
    Hold(MouseButton::Right, 0.05f);
    EXPECT_EQ(PavedVoxels(), 0);
}

TEST_F(Router, ADragMovesTheCameraAndNeverTheTown) {
    Play("tool road");
    // Paves one voxel beforehand, so the final count of 1 would reveal a drag that builds as well
    // as one that erases.
    Hold(MouseButton::Left, 0.05f);
    for (const char* mode : {"place", "remove", "erase"}) {
        for (const MouseButton button : {MouseButton::Right, MouseButton::Left}) {
            Play(fmt::format("mode {}", mode));
            const Vec3 before = Eye().Position();
            EXPECT_EQ(Signals([&] { Drag(button, 0.15f, {-100, 0}); }), "") << mode;
            EXPECT_TRUE(busyBeforeRelease);
            EXPECT_FALSE(CameraFlags::IsBusy());
            EXPECT_GT(glm::distance(Eye().Position(), before), 2);
        }
    }
    EXPECT_EQ(PavedVoxels(), 1);
}

TEST_F(Router, ADragThatComesBackIsStillNoClick) {
    InputFeed::Press(MouseButton::Left);
    InputFeed::MoveMouseBy({30, 0});
    // The router has to see the pointer 30 pixels away before it returns. At release the distance
    // is zero again, so only the remembered movement tells this from a click.
    player.Step(2);
    InputFeed::MoveMouseBy({-30, 0});
    InputFeed::Release(MouseButton::Left);
    player.Step(2);
    EXPECT_EQ(Tiles(), QuayTiles);
}

TEST_F(Router, AStrokePaintsOrErasesWhileTheCameraStaysPut) {
    const Vec3 eye = Eye().Position();
    const struct {
        const char* choice;
        MouseButton button;
    } erasers[] = {{"tool road", MouseButton::Right},
                   {"mode remove", MouseButton::Left},
                   {"tool stone\nmode erase", MouseButton::Left}};
    for (const auto& [choice, button] : erasers) {
        // Resets tool and mode on each pass, since the previous eraser may have left another
        // choice, and paints the road that the next stroke has to remove.
        Play("tool road\nmode place");
        Drag(MouseButton::Left, 0.3f, {150, 0});
        EXPECT_GE(PavedVoxels(), 3);
        Play(choice);
        Drag(button, 0.3f, {150, 0});
        EXPECT_EQ(PavedVoxels(), 0) << choice;
    }
    EXPECT_LT(glm::distance(Eye().Position(), eye), 0.05f);

    // The stone tool is still chosen from the last eraser; only the mode changes here.
    Play("mode place");
    Drag(MouseButton::Left, 0.3f, {150, 0});
    EXPECT_TRUE(busyBeforeRelease) << "with no tool to paint, a late drag turns the camera";
}

TEST_F(Router, AMenuOpenedDuringAStrokeLeavesNothingStuck) {
    Play("tool road");
    InputFeed::Press(MouseButton::Left);
    player.Wait(1);
    // The menu opens in mid-stroke and takes the release. The next press falls in the menu but is
    // released after it closes, so neither half may count as a click in the town.
    GlobalStates::MenuOpen.EnterState();
    InputFeed::Release(MouseButton::Left);
    player.Step(2);
    InputFeed::Press(MouseButton::Left);
    player.Step(2);
    GlobalStates::MenuOpen.ExitState();
    InputFeed::Release(MouseButton::Left);
    EXPECT_EQ(Signals([&] { player.Step(2); }), "") << "that click closed the menu";
    // A stroke keeps the camera still, so one cut short by a menu must give all three permissions
    // back.
    EXPECT_TRUE(CameraFlags::CanRotate && CameraFlags::CanMove && CameraFlags::CanZoom);
    EXPECT_EQ(Signals([&] { Hold(MouseButton::Left, 0.05f); }), "+Ll");
}

TEST_F(Router, OnlyShortStillTouchesAreTaps) {
    Begin("mobile");
    const Vec2 still(0), beside(80, 0);
    EXPECT_EQ(Signals([&] { Swipe({still}, {still}, 10); }), "+Ll");
    EXPECT_EQ(Signals([&] { Swipe({still}, {still}, 18); }), "");
    EXPECT_EQ(Signals([&] { Swipe({still}, {beside}, 6); }), "") << "a flick";
    // The second list is how far each finger travels, not where it ends: two resting fingers make
    // a right click, while moving one of them by 80 pixels makes a pinch.
    EXPECT_EQ(Signals([&] { Swipe({still, beside}, {still, still}, 6); }), "-Rr");
    EXPECT_EQ(Signals([&] { Swipe({still, beside}, {still, beside}, 6); }), "") << "a quick pinch";
    const auto liftOneByOne = [&] {
        // Fingers seldom leave together. The one that stays three steps longer must not add a left
        // tap to the two-finger tap.
        InputFeed::PutFinger(1, middle + beside);
        InputFeed::PutFinger(0, middle);
        for (const int finger : {1, 0}) {
            player.Step(3);
            InputFeed::LiftFinger(finger);
        }
        player.Step();
    };
    EXPECT_EQ(Signals(liftOneByOne), "-Rr");
    Play("mode erase");
    EXPECT_EQ(Signals([&] { Swipe({still}, {still}, 6); }), "Rr");
}

TEST_F(Router, ATremblingTapStillPaints) {
    Begin("mobile");
    Play("tool road");
    Swipe({Vec2(0)}, {{8, 0}}, 2);
    EXPECT_EQ(PavedVoxels(), 1);
}

TEST_F(Router, TheInterfaceKeepsItsClicksAndTaps) {
    for (const char* device : {"pc", "mobile"}) {
        Begin(device);
        AddButton();
        EXPECT_EQ(Signals([&] { player.Click(); }), "") << device;
    }
}

TEST_F(Router, AGamepadBuildsButNotWhileItSteersTheCamera) {
    for (const PadButton button : {PadButton::RightShoulder, PadButton::LeftShoulder}) {
        const Vec3 before = Eye().Position();
        // With the stick tilted the shoulder buttons raise nothing; the same button builds a tile
        // below, once the stick is at rest.
        InputFeed::Tilt(PadAxis::LeftX, -1);
        EXPECT_EQ(Signals([&] { Hold(button, 0.2f); }), "");
        InputFeed::Tilt(PadAxis::LeftX, 0);
        player.Wait(1);
        EXPECT_GT(glm::distance(Eye().Position(), before), 2);
    }
    Hold(PadButton::RightShoulder, 0.1f);
    EXPECT_EQ(Tiles(), QuayTiles + 1);
}

TEST_F(Router, AGamepadPaintsAndErasesInStrokes) {
    Play("tool road");
    // The order matters: the left shoulder erases what the right one has just paved.
    for (const PadButton button : {PadButton::RightShoulder, PadButton::LeftShoulder}) {
        InputFeed::MoveMouseTo(middle);
        InputFeed::Press(button);
        player.Wait(0.3f);
        InputFeed::Tilt(PadAxis::LeftX, 1);
        player.Wait(0.25f);
        InputFeed::Tilt(PadAxis::LeftX, 0);
        InputFeed::Release(button);
        player.Wait(1);
        EXPECT_TRUE(button == PadButton::RightShoulder ? PavedVoxels() >= 3 : PavedVoxels() == 0) << PavedVoxels();
    }
}

TEST_F(Router, TheGamepadsCursorPressesAWidgetOnceAndStaysOnTheScreen) {
    int clicks = 0;
    const Subscription counted = AddButton().OnClickEvent.Subscribe([&clicks] { ++clicks; });
    Hold(PadButton::South, 0.05f);
    // A second press on the same spot adds no click; after the cursor has moved, a press counts
    // again.
    Hold(PadButton::South, 0.05f);
    EXPECT_EQ(clicks, 1);
    Hold(Key::UpArrow, 0.05f);
    Hold(PadButton::South, 0.05f);
    EXPECT_EQ(clicks, 2);
    Hold(Key::UpArrow, 3);
    // Three seconds upwards would carry the cursor off the screen, so it stops on the last row,
    // size.y - 1, with x unchanged.
    EXPECT_EQ(Input::PointerPosition(), Vec2(middle.x, Screen::size.y - 1));
}

TEST_F(Router, NavigatingHidesThePointerInMenusOnly) {
    Hold(PadButton::Down, 0.05f);
    EXPECT_TRUE(Input::pointerVisible);
    GlobalStates::MenuOpen.EnterState();
    Hold(PadButton::Down, 0.05f);
    EXPECT_TRUE(!Input::pointerVisible && Input::pointerLocked);
    // Moving the mouse undoes both effects of navigating, the hidden pointer and the lock.
    MoveMouse({20, 0});
    EXPECT_TRUE(Input::pointerVisible && !Input::pointerLocked);
}

}  // namespace
}  // namespace hamletry
