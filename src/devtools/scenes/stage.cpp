/*
 * Provides the parts from which a tool scene is put together: input and interface, an orbit
 * camera, a lit platform and the show town. AddToolControls comes before AddOrbitCamera, which
 * needs the router that it returns. The router and the camera's zoom watch the same menu state.
 */
#include "devtools/scenes/stage.h"

#include "content/interface/elements.h"
#include "content/interface/interface_core.h"
#include "content/interface/settings_panel.h"
#include "content/kit/kit.h"
#include "content/scenes/show_town.h"
#include "content/surroundings/room.h"
#include "content/surroundings/surroundings.h"
#include "content/town/global_states.h"
#include "content/town/town.h"
#include "devtools/cameras/earlier_cameras.h"
#include "world/input/device_manager.h"

namespace hamletry {

KestroneInputs& AddToolControls() {
    Object& controls = Object::Create("Controls");
    controls.Add<DeviceManager>();
    auto& router = controls.Add<KestroneInputs>();
    // A pointer to the shared state and not a copy of its value, so later changes of the menu are
    // seen here.
    router.menuActivation_State = &GlobalStates::MenuOpen;
    AddInterfaceCore();
    // It stays hidden, but applies the player's settings.
    AddSettingsPanel(Ui::AddCanvas("Settings canvas", Theme::MenuLayer));
    return router;
}

Camera& AddOrbitCamera(KestroneInputs& router, const Viewpoint& view) {
    OrbitController& orbit = AddOrbit(router, view.center,
                                      {.minimumOrbitHeight = 2,
                                       .startingOrbitSphereCoordinates = view.angles,
                                       .easeToTargetSpeed = 12,
                                       .inputDeltaScaling = {0.3f, -0.3f}});
    // To the left, so that the middle of the scene is clear of the panel.
    auto& camera = orbit.Owner().AddChild("Main camera", Vec3(-0.14f, 0, -1) * view.distance).Add<Camera>();
    // Sits on the camera's own object, a child of the orbit's holder. At a distance of 10 that
    // child starts at (-1.4, 0, -10).
    auto& zoom = camera.Owner().Add<CameraZoomOld>();
    zoom.menuActivation_State = &GlobalStates::MenuOpen;
    zoom.cameraComponent = camera;
    zoom.fovZoomSpeed = 30;
    return camera;
}

void AddPlatform(Vec3 center, float radius) {
    AddDayAndNight();
    // Pairs of distance from the axis and height, from the underside up to the rim. The last
    // height is 0, so the top lies level with `center`. A radius of 9 gives a flat top out to
    // 8.94, with a narrow bevel around it.
    const Outline profile{{radius - 0.3f, -0.6f}, {radius, -0.25f}, {radius, -0.06f}, {radius - 0.06f, 0}};
    // Wood all over first, then planks on the faces that look up.
    const Model platform = Lathe(profile, 48, Palette::Wood).Painted(Axis::Up, Palette::Planks);
    Show(Object::Create("Platform").SetPosition(center), platform.Build(), 0);
}

void AddShowTown() {
    BuildTown().root.Add<ShowTown>();
    AddSurroundings();
}

}  // namespace hamletry
