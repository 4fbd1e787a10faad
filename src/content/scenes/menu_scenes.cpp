/*
 * Builds the main menu and the credits, which differ only in the panel laid over a shared backdrop
 * of a town. The controls come first because the orbit needs their router, and the camera hangs
 * from the object that the orbit moves. The camera's distance and offset follow the shape of the
 * screen.
 */
#include "content/cameras/orbit.h"
#include "content/interface/credits_panel.h"
#include "content/interface/interface_core.h"
#include "content/interface/main_menu_panel.h"
#include "content/scenes/scenes.h"
#include "content/scenes/show_town.h"
#include "content/surroundings/surroundings.h"
#include "content/town/global_states.h"
#include "content/town/town.h"
#include "engine/time/time.h"
#include "interface/utilities/adjust_transform_by_curve.h"
#include "interface/utilities/aspect_ratio_tracker.h"
#include "world/input/device_manager.h"
#include "world/input/gamepad_controls.h"

namespace hamletry {
namespace {

KestroneInputs& AddControls() {
    Object& controls = Object::Create("Controls");
    controls.Add<DeviceManager>();
    auto& router = controls.Add<KestroneInputs>();
    router.menuActivation_State = &GlobalStates::MenuOpen;
    auto& gamepad = controls.Add<GamepadControls>();
    gamepad.IsMainMenu = true;
    gamepad.menuActiveState = &GlobalStates::MenuOpen;
    return router;
}

/// Sways slowly to and fro, and can be dragged.
Object& AddSwayingOrbit(KestroneInputs& router) {
    OrbitController& orbit = AddOrbit(router, ShowTown::Center,
                                      {.maximumOrbitHeight = 60,
                                       .startingOrbitSphereCoordinates = {10, 25},
                                       .easeToTargetSpeed = 4,
                                       .inputDeltaScaling = {0.2f, -0.2f}});
    // Adds small steps instead of setting a position, so a drag is not undone. Fifty steps a
    // second of at most 0.11 make 5.5 a second; over the cosine they sum to a swing of 77 either
    // way, before any scaling in the controller, in about 88 seconds.
    orbit.InvokeRepeating(0, 0.02f, [&orbit] {
        orbit.ApplyDeltaToOrbitPosition({0.11f * std::cos(Time::Now() / 14), 0});
    });
    return orbit.Owner();
}

/// Keeps the town whole and clear of the menu: beside it on a wide screen, above it on a tall one.
void AddCamera(Object& pivot) {
    Object& arm = pivot.AddChild("Arm");
    auto& reach = arm.Add<AdjustTransformByCurve>();
    reach.scaleCurveActive = true;
    reach.ScaleCurve = [](float aspect) {
        // Scales the arm and with it the camera's distance. An aspect of 1.75 or more gives 1, 4:3
        // gives about 1.5, and a tall screen of 0.5 gives 2. It never goes below 1, so the camera
        // comes no closer than its offset.
        return std::max(aspect > 1 ? std::pow(1.75f / aspect, 1.5f) : 1 / aspect, 1.f);
    };
    // Static, because the callback below reads them after this function has returned.
    static const Vec3 besideMenu(-13.5f, -2, -72), aboveMenu(0, -10, -74);
    Object& eye = arm.AddChild("Main camera", besideMenu);
    eye.Add<Camera>().fieldOfView = 36;
    arm.Add<AspectRatioTracker>().onAspectRatioChanged.Connect(reach, [&reach, &eye](float aspect) {
        // Both must follow the same aspect: the scale sets how far away the camera is, the offset
        // on which side the town leaves room.
        reach.parameterChanged(aspect);
        eye.SetLocalPosition(aspect > 1 ? besideMenu : aboveMenu);
    });
}

void AddBackdrop() {
    KestroneInputs& router = AddControls();
    BuildTown().root.Add<ShowTown>();
    AddSurroundings();
    AddCamera(AddSwayingOrbit(router));
    AddInterfaceCore();
}

}  // namespace

void BuildMainMenuScene() {
    AddBackdrop();
    AddMainMenu();
}

void BuildCreditsScene() {
    AddBackdrop();
    AddCredits();
}

}  // namespace hamletry
