/*
 * Builds the object tree through which the town is seen: a rig with the main camera, and beside it
 * a flying camera that starts inactive. In the rig, pivot, turner, slider and camera are nested in
 * that order, so panning, turning and zooming each have a transform of their own. BuildCameras
 * hands both cameras to a split tool, and one ground layer serves panning, collision and the event
 * mask alike.
 */
#include "content/cameras/cameras.h"

#include "content/town/global_states.h"
#include "content/town/town_size.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "interface/camera/camera_collision.h"
#include "interface/camera/camera_manager.h"
#include "interface/camera/camera_movement.h"
#include "interface/camera/camera_rotation.h"
#include "interface/camera/camera_split_tool.h"
#include "interface/camera/camera_system.h"
#include "interface/camera/camera_zoom_positional.h"
#include "interface/camera/wasd_camera.h"
#include "world/input/device_manager.h"

namespace hamletry {
namespace {

// Distances from the turner to the camera, which AddZooming negates. The first one holds for a
// screen at least as wide as it is high.
constexpr float Nearest = 9, Farthest = 190, FirstDistance = 70;
constexpr float WheelNotches = 13;
// Pitch, then yaw. The pitch has to lie within the limits that AddTurning sets.
const Vec3 FirstAngles{30, 35, 0};
/// The camera looks this many degrees below its pivot, which then lies in the middle of what the palette leaves free.
constexpr float Nod = 5.5f;
/// The pivot runs between the low corners of tiles; the camera looks at their middles.
const Vec3 Focus{1.5f};

// The name must stay the same as in AddGround, or the mask misses the ground box.
LayerMask Ground() { return Layers::Mask(Layers::Named("camera ground")); }

// Passes the address of the menu flag, not its value, so that a control can follow it as it
// changes.
template <class Control>
Control& AddControl(Object& object) {
    auto& control = object.Add<Control>();
    control.menuActivation_State = &GlobalStates::MenuOpen;
    return control;
}

// The box is 1 high and centred at -0.55, so its top lies at -0.05, just under the parent's zero
// level.
void AddGround(Object& parent) {
    Object& ground = parent.AddChild("Ground", {0, -0.55f, 0});
    ground.layer = Layers::Named("camera ground");
    ground.Add<BoxCollider>().size = {2000, 1, 2000};
}

void AddPanning(Object& pivot, Object& turner, Camera& camera) {
    auto& movement = AddControl<CameraMovement>(pivot);
    movement.cameraRotationTransform = turner;
    movement.cameraComponent = camera;
    movement.planeLayer = Ground();
    movement.moveDuration = 0.25f;
    movement.wasdMoveSpeed = 24;
    movement.dragGain = 1;
}

CameraRotation& AddTurning(Object& turner) {
    auto& rotation = AddControl<CameraRotation>(turner);
    // Either way a quarter of a degree for each pixel.
    rotation.sensitivity = DeviceManager::BuildDevice == DeviceManager::Device::PC ? 2.5f : 15;
    rotation.smoothTime = 0.09f;
    // The camera adds Nod to this pitch: at the upper limit of 82.5 it looks down at 88, just
    // short of vertical.
    rotation.xRotationMinMax = {2, 88 - Nod};
    rotation.currentRotation = FirstAngles;
    return rotation;
}

// The distance comes out as 190 * (9 / 190)^step: 190 at step 0, about 41 at one half and 9 at 1.
void AddZooming(Object& slider) {
    auto& zoom = AddControl<CameraZoomPositional>(slider);
    zoom.minZoomPosition = -Farthest;
    zoom.maxZoomPosition = -Nearest;
    // Each notch changes the distance by the same factor.
    zoom.zoomCurve = [](float step) { return (1 - std::pow(Nearest / Farthest, step)) / (1 - Nearest / Farthest); };
    // A screen of 1080 by 2160 doubles the first distance to 140.
    const float narrowness = std::max(1.f, static_cast<float>(Screen::size.y) / Screen::size.x);
    // The zoom curve solved for the step: 70 gives about 0.33. A screen so narrow that the
    // distance would pass Farthest starts at step 0.
    zoom.currentZoomStep =
        std::max(0.f, std::log(FirstDistance * narrowness / Farthest) / std::log(Nearest / Farthest));
    zoom.zoomStep = 10 / WheelNotches;
    zoom.zoomSmoothness = 0.18f;
    zoom.pinchZoomSpeedMultiplier = 0.005f;
    zoom.multiTargetMaxZoom = 220;
    zoom.multiTargetZoomLimiter = 140;
}

void AddCollision(Camera& camera, Object& lookTarget) {
    auto& collision = camera.Owner().Add<CameraCollision>();
    collision.cameraMovementTransform = lookTarget;
    collision.collisionLayer = Ground();
    auto& manager = camera.Owner().Add<CameraManager>();
    manager.cameraComponentMain = camera;
    manager.eventMaskLayers = ~Ground();
}

Camera& AddRig(Object& rig) {
    Object& pivot = rig.AddChild("Pivot");
    Object& turner = pivot.AddChild("Turner", Focus);
    Object& slider = turner.AddChild("Slider");
    // Only the camera is tilted, so the slider still runs along the turner's own axis.
    auto& camera = slider.AddChild("Main camera").SetLocalRotation(Euler({Nod, 0, 0})).Add<Camera>();
    AddPanning(pivot, turner, camera);
    rig.Add<CameraSystem>().componentsToEnableWhenFocused = {AddTurning(turner)};
    AddZooming(slider);
    AddCollision(camera, turner);
    return camera;
}

Object& AddFreeCamera(Object& parent) {
    Object& object = parent.AddChild("Free camera", {TownCenter.x, 30, 0});
    object.SetActive(false);
    auto& camera = object.Add<Camera>();
    camera.isMain = false;
    // The left half of the screen.
    camera.viewport = {{0, 0}, {0.5f, 1}};
    auto& flight = AddControl<WASD_Camera>(object);
    flight.movementSpeed = 14;
    flight.fastMovementSpeed = 50;
    flight.zoomSensitivity = 16;
    flight.freeLookSensitivity = 1;
    object.Add<CameraSystem>().componentsToEnableWhenFocused = {flight};
    return object;
}

}  // namespace

Camera& BuildCameras() {
    Object& cameras = Object::Create("Cameras");
    AddGround(cameras);
    auto& split = cameras.Add<CameraSplitTool>();
    // Set first, because AddRig builds inside this object.
    split._cameraSystem1 = cameras.AddChild("Rig");
    split._mainCamera = AddRig(*split._cameraSystem1);
    split._cameraSystem2 = AddFreeCamera(cameras);
    return *split._mainCamera;
}

}  // namespace hamletry
