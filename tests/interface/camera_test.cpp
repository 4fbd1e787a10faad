/*
 * Drives the town camera through simulated mouse, wheel, keys and fingers, and checks where the
 * view ends up. The fixture's static helpers read the live camera: its distance, the point it
 * looks at and its angles. The input helpers wait after feeding a gesture, so a test compares a
 * reading from before with one from after. Settings, menu state and camera flags are global, so
 * the tests also check that a closed split view hands control back.
 */
#include "content/town/global_states.h"
#include "engine/scene/scene.h"
#include "interface/camera/camera_split_tool.h"
#include "support/controls_test.h"
#include "world/input/kestrone_inputs.h"

namespace hamletry {
namespace {

class Cameras : public ControlsTest {
protected:
    static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreenPoint(point); }
    // The eye's parent sits behind the pivot on its local z axis, so a local z of -60 reads as a
    // distance of 60.
    static float Distance() { return -Eye().Parent()->LocalPosition().z; }
    static Vec3 LookTarget() { return Eye().Position() + Eye().Parent()->Forward() * Distance(); }
    static Vec3 Angles() { return EulerAngles(Eye().Rotation()); }

    // The button goes up before the wait, so the view has time to come to rest before a test
    // measures it.
    void Drag(MouseButton button, Vec2 pixels) {
        InputFeed::Press(button);
        MoveMouse(pixels);
        InputFeed::Release(button);
        player.Wait(2);
    }
    void TurnWheel(int notches) {
        InputFeed::TurnWheel(notches);
        player.Wait(2);
    }
};

TEST_F(Cameras, TheViewFollowsTheTownAndShowsAllOfIt) {
    EXPECT_LT(glm::distance(LookTarget(), quayCenter), 0.1f);
    Play("fill 21 0 12 28 0 24\nwait 3");
    // Cells are 3 units wide: the fill ends at cell 28, whose far edge is (28 + 1) * 3 = 87, and
    // cell 24 ends at 75.
    for (const Vec3 corner : {Vec3(36, 3, 36), Vec3(36, 3, 75), Vec3(87, 3, 36), Vec3(87, 3, 75)})
        EXPECT_TRUE(Screen::Area().Contains(OnScreen(corner))) << fmt::format("{}", corner);
    Play("clear 12 0 12 28 0 24\nwait 3");
    EXPECT_LT(glm::distance(LookTarget(), quayCenter), 0.1f) << "back to the middle of the water";
}

TEST_F(Cameras, ThePaletteLeavesANewTownsWaterFree) {
    Play("new\nwait 3");
    for (const Vec3 corner : {Vec3(33, 0, 33), Vec3(33, 0, 63), Vec3(63, 0, 33), Vec3(63, 0, 63)}) {
        EXPECT_TRUE(Screen::Area().Contains(OnScreen(corner))) << fmt::format("{}", corner);
        EXPECT_FALSE(KestroneInputs::IsTouchOverUI(OnScreen(corner))) << fmt::format("{}", corner);
    }
}

TEST_F(Cameras, DragsPullTheTownAlong) {
    const Vec3 ground(quayCenter.x, 0, quayCenter.z);
    const Vec2 before = OnScreen(ground), pull(90, -40);
    // The drag must start on the ground point itself, because the point that was gripped is the
    // one expected to move by the same pixels as the pointer.
    InputFeed::MoveMouseTo(before);
    Drag(MouseButton::Right, pull);
    EXPECT_LT(glm::distance(OnScreen(ground), before + pull), 5);

    for (const MouseButton button : {MouseButton::Left, MouseButton::Middle}) {
        const Vec3 angles = Angles();
        Drag(button, {100, -40});
        // A quarter of a degree per pixel: 100 pixels across give 25 degrees of yaw, and -40
        // pixels give 10 degrees of pitch.
        EXPECT_NEAR(Angles().y - angles.y, 25, 2);
        EXPECT_NEAR(Angles().x - angles.x, 10, 1);
    }
    Settings::CameraInvertX = true;
    Settings::OnSettingsChangedEvent.Raise();
    const float yaw = Angles().y;
    Drag(MouseButton::Left, {100, 0});
    Settings::CameraInvertX = false;
    EXPECT_NEAR(Angles().y - yaw, -25, 2);
}

TEST_F(Cameras, NoInputLosesTheTown) {
    const Bounds quay{{36, 0, 36}, {63, 6, 63}};
    for (const Key key : {Key::W, Key::A, Key::S, Key::D, Key::Q, Key::E}) {
        Hold(key, 3);
        EXPECT_TRUE(quay.Contains(LookTarget()));
    }
    // Without this the bounds check above would also pass if the keys moved nothing.
    EXPECT_GT(glm::distance(LookTarget(), quayCenter), 10);
    // At a quarter of a degree per pixel, 2000 pixels would be 500 degrees, so the pitch has to
    // stop at its limits of 88 and 2.
    Drag(MouseButton::Left, {0, -2000});
    EXPECT_NEAR(Angles().x, 88, 0.1f);
    Drag(MouseButton::Left, {0, 2000});
    EXPECT_NEAR(EulerAngles(Eye().Parent()->Rotation()).x, 2, 0.1f);

    const Vec3 before = LookTarget();
    // With the pitch still at its low limit, a point 100 pixels above the middle lies over the
    // sky.
    InputFeed::MoveMouseTo(middle + Vec2(0, 100));
    Drag(MouseButton::Right, {200, 0});
    EXPECT_LT(glm::distance(LookTarget(), before), 0.1f) << "the sky gives no grip";
}

TEST_F(Cameras, ADozenNotchesCoverTheZoomUnlessAMenuIsOpen) {
    TurnWheel(-20);
    const float farthest = Distance();
    TurnWheel(6);
    const float halfway = Distance();
    TurnWheel(7);
    EXPECT_GT(farthest, 150);
    EXPECT_NEAR(halfway, 60, 20);
    EXPECT_NEAR(Distance(), 9, 0.1f);

    const Vec3 eye = Eye().Position();
    GlobalStates::MenuOpen.EnterState();
    TurnWheel(-5);
    Hold(Key::W, 1);
    Drag(MouseButton::Left, {100, 0});
    EXPECT_LT(glm::distance(Eye().Position(), eye), 0.05f);
}

TEST_F(Cameras, FingersTurnPanAndPinch) {
    Begin("mobile");
    const Vec3 angles = Angles();
    const float distance = Distance();
    Swipe({Vec2(0)}, {{100, -40}});
    player.Wait(2);
    EXPECT_NEAR(Angles().y - angles.y, 25, 1);
    EXPECT_NEAR(Angles().x - angles.x, 10, 1);

    Swipe({{-50, 0}, {50, 0}}, {{100, 0}, {100, 0}});
    player.Wait(2);
    EXPECT_LT(glm::distance(OnScreen(quayCenter), middle + Vec2(100, 0)), 12);
    EXPECT_NEAR(Distance(), distance, 0.1f);

    // The fingers move apart from a span of 100 pixels to 300, which brings the view closer.
    Swipe({{-50, 0}, {50, 0}}, {{-100, 0}, {100, 0}});
    player.Wait(2);
    EXPECT_LT(Distance(), 0.8f * distance);
    EXPECT_EQ(Tiles(), QuayTiles);
    EXPECT_FALSE(CameraFlags::IsBusy());
}

TEST_F(Cameras, TheSplitViewGivesTheControlsToTheHalfUnderThePointer) {
    CameraSplitTool& split = *CameraSplitTool::Instance;
    Object& second = *split._cameraSystem2;
    const Vec3 eye = Eye().Position();
    split.ToggleSplitCamera();
    InputFeed::MoveMouseTo(middle - Vec2(100, 0));
    player.Wait(1);
    EXPECT_LT(glm::distance(second.Position(), eye), 0.05f);
    // The main camera now starts at the middle of the screen, so the pointer to its left belongs
    // to the second one.
    EXPECT_EQ(Camera::Main()->PixelRect().position.x, middle.x);

    Hold(Key::W, 0.5f);
    EXPECT_NEAR(glm::dot(second.Position() - eye, Eye().Forward()), 7, 0.1f);
    Drag(MouseButton::Left, {300, 0});
    EXPECT_NEAR(second.YawAngle(), Eye().YawAngle() - 30, 2) << "the locked pointer never reached the other half";
    EXPECT_TRUE(Input::pointerVisible && !Input::pointerLocked);
    player.Click();
    TurnWheel(2);
    EXPECT_LT(glm::distance(Eye().Position(), eye), 0.05f);
    EXPECT_EQ(Tiles(), QuayTiles);

    const Vec3 parked = second.Position();
    InputFeed::MoveMouseTo(Camera::Main()->PixelRect().Center());
    player.Click();
    Hold(Key::W, 0.3f);
    EXPECT_EQ(Tiles(), QuayTiles + 1);
    EXPECT_EQ(second.Position(), parked);
}

TEST_F(Cameras, LeavingTheSplitViewOrItsSceneGivesTheControlsBack) {
    for (const bool byNewScene : {false, true}) {
        CameraSplitTool::Instance->ToggleSplitCamera();
        InputFeed::MoveMouseTo(middle - Vec2(100, 0));
        player.Step(2);
        // The first pass toggles the split off; the second begins anew while the view is still
        // split.
        byNewScene ? Begin("pc") : CameraSplitTool::Instance->ToggleSplitCamera();
        const float yaw = Angles().y;
        Drag(MouseButton::Left, {100, 0});
        EXPECT_NEAR(Angles().y - yaw, 25, 2);
        EXPECT_TRUE(CameraFlags::AllowInputMovement && !CameraSplitTool::IsCameraSplit);
        EXPECT_EQ(Camera::Main()->PixelRect(), Screen::Area());
    }
}

}  // namespace
}  // namespace hamletry
