/*
 * Feeds raw mouse, touch, key and gamepad events in and reads them back through Input after each
 * step. Events fed between two steps are queued, and where one frame could not show them all they
 * are spread over the following frames in order.
 */
#include "engine/input/input.h"

#include "engine/input/input_feed.h"
#include "support/scene_test.h"
#include "support/virtual_gamepad.h"

namespace hamletry {
namespace {

using Devices = SceneTest;

TEST_F(Devices, AClickWithinOneFrameIsSeenWholeAndWhereItHappened) {
    InputFeed::MoveMouseTo({10, 20});
    InputFeed::Press(MouseButton::Left);
    InputFeed::Release(MouseButton::Left);
    // Moves away after the release but before any frame has run. The pointer must stay at the
    // click until the release has been seen, and reach 300 in the frame after that.
    InputFeed::MoveMouseTo({300, 20});
    Step();
    EXPECT_TRUE(Input::ButtonDown("LeftClick") && Input::ButtonHeld("LeftClick"));
    Step();
    EXPECT_TRUE(Input::ButtonUp("LeftClick") && !Input::ButtonHeld("LeftClick"));
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    Step();
    EXPECT_FALSE(Input::ButtonUp("LeftClick"));
    EXPECT_EQ(Input::PointerPosition(), Vec2(300, 20));
}

TEST_F(Devices, FingersDriveThePointerAndTheLeftButtonOnly) {
    // The numbers identify fingers and need not be in order. Finger 7 lands first and drives the
    // pointer; finger 3 neither moves it nor presses the right button.
    InputFeed::PutFinger(7, {100, 100});
    InputFeed::PutFinger(3, {200, 100});
    InputFeed::PutFinger(7, {110, 100});
    InputFeed::LiftFinger(3);
    InputFeed::LiftFinger(7);
    Step();
    EXPECT_EQ(Input::Touches().size(), 2u);
    EXPECT_TRUE(Input::ButtonDown("LeftClick") && !Input::ButtonHeld("RightClick"));
    Step();
    EXPECT_EQ(Input::Touches().at(0).phase, Touch::Phase::Moved);
    Step();
    EXPECT_TRUE(Input::Touches().empty() && Input::ButtonUp("LeftClick"));
    // The pointer stays where finger 7 was lifted.
    EXPECT_EQ(Input::PointerPosition(), Vec2(110, 100));
}

TEST_F(Devices, FastTypingKeepsItsOrder) {
    InputFeed::Type("Го");
    InputFeed::Press(Key::Backspace);
    InputFeed::Press(Key::Backspace);
    InputFeed::Type("род");
    std::string seen;
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        // Within a frame the backspace is noted before the text, so a frame that mixed them up
        // would change the result.
        seen += (Input::KeyTyped(Key::Backspace) ? "<" : "") + Input::TypedText();
    }
    EXPECT_EQ(seen, "Го<<род");
}

TEST_F(Devices, AGamepadWorksOncePluggedInAndLetsGoWhenPulledOut) {
    // Declared before the gamepad, which is built from it, so it also outlives it.
    Window window(Window::Kind::Offscreen, {64, 64});
    std::optional<VirtualGamepad> pad(window);
    pad->Hold(PadButton::South, true);
    pad->Tilt(PadAxis::LeftX, 1);
    pad->Tilt(PadAxis::LeftY, 0.09f);
    Step();
    EXPECT_TRUE(Input::ButtonHeld("GamepadX"));
    EXPECT_FLOAT_EQ(Input::Axis("LeftStick_Horizontal"), 1);
    // A tilt of 0.09 falls within the dead zone and reads as exactly 0.
    EXPECT_EQ(Input::Axis("LeftStick_Vertical"), 0) << "a worn stick drifts";

    pad.reset();
    // The button was never released by hand; losing the device must do that and centre the stick.
    Step();
    EXPECT_FALSE(Input::ButtonHeld("GamepadX"));
    EXPECT_EQ(Input::Axis("LeftStick_Horizontal"), 0);
}

}  // namespace
}  // namespace hamletry
