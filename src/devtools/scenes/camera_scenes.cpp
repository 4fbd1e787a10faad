/*
 * Builds two scenes for trying cameras above the show town. The first nests rig, pan, turner, arm
 * and camera, and gives each controller a level of its own: framing gets the rig and the arm,
 * panning the pan object, zooming the camera. Their movements therefore add up instead of
 * overwriting one another. The second scene changes the parameters of an orbit camera while it
 * runs. The panels' callbacks hold references to these objects, which must live as long as the
 * panels can call them.
 */
#include "content/scenes/show_town.h"
#include "content/town/global_states.h"
#include "devtools/cameras/earlier_cameras.h"
#include "devtools/scenes/stage.h"
#include "devtools/scenes/tool_panel.h"
#include "devtools/scenes/tool_scenes.h"
#include "engine/physics/collider.h"

namespace hamletry {
namespace {

template <class Controller>
Controller& AddController(Object& rig) {
    auto& controller = rig.Add<Controller>();
    // The controller gets a pointer to the global state, not a copy, so it can see later changes.
    controller.menuActivation_State = &GlobalStates::MenuOpen;
    return controller;
}

MultiTargetCameraMovement& AddFraming(Object& rig, Object& arm) {
    auto& framing = AddController<MultiTargetCameraMovement>(rig);
    framing.cameraMoveTransform = rig;
    framing.cameraZoomTransform = arm;
    framing.defaultTargetTransform = Object::Create("Default target").SetPosition(ShowTown::Center);
    framing.minZoom = 20;
    framing.maxZoom = 140;
    framing.zoomLimiter = 110;
    return framing;
}

void AddPanning(Object& pan, Camera& camera) {
    Object& plane = Object::Create("Pan plane");
    plane.layer = Layers::Named("camera ground");
    // The plane has a collider but no mesh, so it can be hit without being seen. Its own layer,
    // passed on as the mask below, keeps it apart from the town's colliders.
    plane.Add<BoxCollider>().size = {2000, 1, 2000};
    auto& panning = AddController<CameraPanMovement>(pan);
    panning.cameraComponent = camera;
    panning.cameraPanTransform = pan;
    panning.planeLayer = Layers::Mask(plane.layer);
    panning.panSpeed = 20;
}

CameraZoomOld& AddZooming(Camera& camera) {
    // The main camera draws the highlights too, so this one only follows it.
    auto& highlights = Object::Create("Highlights camera").Add<Camera>();
    highlights.SetEnabled(false);

    auto& zoom = AddController<CameraZoomOld>(camera.Owner());
    zoom.cameraComponent = camera;
    zoom.highlightsCameraComponent = highlights;
    zoom.physicalZoomTransform = camera.Owner();
    zoom.fovZoomSpeed = 30;
    // The curve rises fast and flattens towards 1: step 0.5 gives 0.75 and step 1 gives 1. The
    // starting step of 0.45 gives about 0.7.
    zoom.zoomCurve = [](float step) { return step * (2 - step); };
    zoom.zoomStep = 0.5f;
    zoom.currentZoomStep = 0.45f;
    return zoom;
}

}  // namespace

void BuildEarlierCamerasScene(const Workspace&) {
    AddToolControls();
    AddShowTown();
    Object& rig = Object::Create("Rig").SetPosition(ShowTown::Center);
    Object& pan = rig.AddChild("Pan");
    // The tilt sits below the pan object, so panning keeps level axes, while the arm's offset of
    // 40 back and 7 aside is measured in the tilted frame.
    Object& arm = pan.AddChild("Turner").SetLocalRotation(Euler({32, 20, 0})).AddChild("Arm", {-7, 0, -40});
    auto& camera = arm.AddChild("Main camera").Add<Camera>();
    MultiTargetCameraMovement& framing = AddFraming(rig, arm);
    AddPanning(pan, camera);
    CameraZoomOld& zoom = AddZooming(camera);
    rig.Add<FreeStyleCamera>();

    ToolPanel panel("Earlier cameras", "Drag with the right button to pan. The wheel zooms.");
    panel.AddSwitch("Frame the tiles", true, [&framing](bool on) { framing.SetEnabled(on); });
    panel.AddSwitch("Zoom by distance", zoom.physicalZoom);
    // Only the local position is cleared, so the view returns to wherever the rig stands now, not
    // to where it began.
    panel.AddButton("Undo the panning", [&pan] { pan.SetLocalPosition(Vec3(0)); });
}

void BuildOrbitScene(const Workspace&) {
    KestroneInputs& router = AddToolControls();
    AddShowTown();
    const Camera& camera = AddOrbitCamera(router, {ShowTown::Center, 52, {45, 30}});
    // This has to be a reference, since the switches write through it into the running controller.
    OrbitControllerParameters& parameters = camera.Owner().GetInParent<OrbitController>()->orbitControllerParameters;

    using enum OrbitControllerParameters::RotationOrder;
    ToolPanel panel("Orbit camera", "Drag with the left button to circle the town.");
    // `quick` keeps the speed found while the scene is built, so switching off restores that value
    // after the 1 has replaced it.
    panel.AddSwitch("Ease slowly", false, [&parameters, quick = parameters.easeToTargetSpeed](bool on) {
        parameters.easeToTargetSpeed = on ? 1 : quick;
    });
    panel.AddSwitch("Tilt, then turn", false,
                    [&parameters](bool on) { parameters.rotationOrder = on ? XThenY : YThenX; });
}

}  // namespace hamletry
