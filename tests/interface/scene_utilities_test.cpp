/*
 * Checks three interface helpers in bare scenes put together by hand: a camera orbit, a button
 * that unfolds a panel, and curves that move an object with the aspect ratio. Each test creates
 * its objects, changes an input, lets time pass with Wait or Step, and compares the resulting
 * transforms or sizes.
 */
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "interface/utilities/adjust_transform_by_curve.h"
#include "interface/utilities/aspect_ratio_tracker.h"
#include "interface/utilities/orbit_controller.h"
#include "interface/widgets/ui_button.h"
#include "support/scene_test.h"

namespace hamletry {
namespace {

using SceneUtilities = SceneTest;

TEST_F(SceneUtilities, AnOrbitEasesToItsTargetAndRestsUnderAMenu) {
    GlobalState menu;
    auto& orbit = Object::Create("Orbit").Add<OrbitController>();
    orbit.menuActivation_State = &menu;
    orbit.ApplyDeltaToOrbitPosition({10, 0});
    Wait(1);
    EXPECT_NEAR(orbit.Owner().YawAngle(), 35 + 3.68f, 0.01f);
    // A forward y of -0.5 is a view 30 degrees below the horizon, as the sine of 30 degrees is
    // 0.5.
    EXPECT_NEAR(orbit.Owner().Forward().y, -0.5f, 1e-4f);

    orbit.ApplyDeltaToOrbitPosition({0, 500});
    // The target is limited as soon as the delta is applied, before any time passes: 500 ends at
    // 10.
    EXPECT_EQ(orbit.targetOrbitSphereCoordinates.y, 10);
    menu.EnterState();
    Wait(1);
    EXPECT_NEAR(orbit.Owner().YawAngle(), 35 + 3.68f, 0.01f);
}

TEST_F(SceneUtilities, APanelUnfoldsToItsLengthAndFoldsWhenAskedAgain) {
    using enum UIButton::UIExpansionMode;
    for (const auto& [mode, fixedLength, size] :
         {std::tuple{Horizontal, false, Vec2(280, 100)}, {Vertical, true, Vec2(100, 150)}}) {
        auto& button = Object::Create("Button").Add<UIButton>();
        button.uiExpansionMode = mode;
        button.useDefaultSize = fixedLength;
        Object& panel = button.Owner().AddChild("Panel");
        const auto& rect = panel.Add<UIRect>();
        for (int i = 0; i < 3; ++i) panel.AddChild("Tool");
        // The state is checked before each toggle, so the first false is the panel as created, and
        // the next two values follow one toggle each.
        for (const bool open : {false, true, false}) {
            Wait(1);
            EXPECT_EQ(panel.IsActive(), open);
            EXPECT_EQ(rect.size == size, open);
            EXPECT_EQ(panel.Children().back()->LocalScale(), Vec3(open ? 1 : 0));
            button.TogglePanel();
        }
    }
}

TEST_F(SceneUtilities, CurvesFollowTheAspectRatioWhenItChanges) {
    Object::Create("Camera").Add<Camera>();
    Object& object = Object::Create("Follower").SetPosition({1, 2, 3});
    auto& curves = object.Add<AdjustTransformByCurve>();
    int changes = 0;
    // Both curves share one counter, but only the X curve is switched on. A call to the Y curve
    // would therefore show up as an extra change.
    curves.XPositionCurve = curves.YPositionCurve = [&changes](float aspect) { return ++changes, 10 * aspect; };
    curves.XPositionCurveActive = curves.scaleCurveActive = true;
    object.Add<AspectRatioTracker>().onAspectRatioChanged.Connect(curves, &AdjustTransformByCurve::parameterChanged);
    // The ratios are 2, 2 and about 1.78, so the second size is no change and the count is 2. The
    // last ratio puts x at 17.8, which rounds to 18, while y and z keep 2 and 3.
    for (const Int2 size : {Int2{800, 400}, Int2{1600, 800}, Int2{1280, 720}}) {
        Screen::size = size;
        Step(2);
    }
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(glm::round(object.Position()), Vec3(18, 2, 3));
}

}  // namespace
}  // namespace hamletry
