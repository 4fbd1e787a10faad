/*
 * Sends the pivot to the sum of three offsets: the town's centre, the pan by pointer and the pan
 * by keys. OnUpdate refreshes the centre first and then lets input change the two pans;
 * OnLateUpdate adds them up, clamps the sum to the town and starts a tween towards it. Each pan is
 * confined with the other one taken into account, so that none piles up beyond the edge. The grip
 * remembers what a drag took hold of, and is dropped when the drag ends or input is shut out.
 */
#include "interface/camera/camera_movement.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/time/tween.h"
#include "state/settings.h"
#include "world/editor/level_editor_component.h"
#include "world/input/device_manager.h"
#include "world/input/kestrone_inputs.h"
#include "world/tiles/tile_placement_system.h"

namespace hamletry {
namespace {

/// How far two fingers pan before the camera counts as moving.
constexpr float NoticeablePan = 5;

Vec3 ClampedToTown(Vec3 position) {
    const Bounds town = TilePlacementSystem::TileBounds();
    return glm::clamp(position, town.min, town.max);
}

}  // namespace

void CameraMovement::OnStart() {
    const Vec3 gridSize = LevelEditorComponent::TileSize * Vec3(LevelEditorComponent::VoxelGridStatic->Dimensions());
    // The middle of the grid's floor, where the pivot stays while there are no tiles: 20 by 20
    // cells of size 1 give (10, 0, 10).
    TargetPosition = worldOffset = gridSize * Vec3(0.5f, 0, 0.5f);
    Owner().SetLocalPosition(worldOffset);
}

void CameraMovement::OnUpdate() {
    // Waits for the button to be up as well, so that a press left over from a blocked spell does
    // not bring the movement back by itself.
    if (!MovementBlocked && !Input::ButtonHeld("RightClick")) CanMove = true;
    const bool awake = !IsSuspended() && (CanMove || IsMoving);
    // First, or the first tile would push the offsets from the world's origin all the way to itself.
    if (awake) Recenter();
    if (awake && AllowInputMovement) {
        PanByKeys();
        DeviceManager::Instance->IsPC() ? PanByMouse() : PanByFingers();
    } else {
        grip.reset();
    }
    if (!grip) IsMoving = false;
}

void CameraMovement::OnLateUpdate() {
    if (IsSuspended() || !CanMove) return;
    // The pans were confined when they last changed; the town may have shrunk since, so the sum is
    // clamped once more.
    TargetPosition = TilePlacementSystem::TileCount() > 0
                         ? ClampedToTown(mouseControlledPosition + multiTargetRecenteredPosition + wasdOffset)
                         : worldOffset;
    // Starting afresh in every frame makes a straight move ease out.
    glide.Cancel();
    glide = Tween::MoveLocal(Owner(), TargetPosition, {.duration = moveDuration});
}

void CameraMovement::PanByKeys() {
    const Vec3 level(Input::Axis("Horizontal_WASD"), 0, Input::Axis("Vertical_WASD"));
    // Takes the yaw alone, so that a step forward stays level however far the camera looks down.
    const Quat heading = Yaw(EulerAngles(cameraRotationTransform->LocalRotation()).y);
    const Vec3 direction =
        heading * level * Settings::CameraMoveSensitivity + Axis::Up * (Input::Axis("Up_Q") - Input::Axis("Down_E"));
    wasdOffset = Confined(wasdOffset + direction * wasdMoveSpeed * Time::Delta(), mouseControlledPosition);
}

void CameraMovement::PanByMouse() {
    if (!Input::ButtonHeld("RightClick")) return grip.reset();
    // The grip is taken on the press, before the movement counts as a drag, so the anchor is the
    // ground first pointed at.
    if (!grip) TakeGrip(Input::PointerPosition());
    IsMoving = KestroneInputs::Instance->IsRightDrag();
    if (IsMoving) Drag(Input::PointerPosition());
}

void CameraMovement::PanByFingers() {
    const std::vector<Touch>& touches = Input::Touches();
    if (!KestroneInputs::Instance->moveCamera || touches.size() < 2) return grip.reset();
    // Their midpoint stays put in a pinch.
    const Vec2 between = (touches[0].position + touches[1].position) / 2.f;
    // With three or more fingers the grip is renewed in each frame, so Drag sees no travel and
    // pans nothing.
    if (!grip || touches.size() > 2) TakeGrip(between);
    Drag(between);
    if (glm::distance(mouseControlledPosition, grip->startOffset) >= NoticeablePan) IsMoving = true;
}

void CameraMovement::TakeGrip(Vec2 pointer) { grip = {pointer, GroundAt(pointer), mouseControlledPosition}; }

void CameraMovement::Drag(Vec2 pointer) {
    // The last pointer moves on even when the step is ignored below, so the threshold judges one
    // frame's travel and not a sum of small ones.
    const float travel = glm::distance(std::exchange(grip->lastPointer, pointer), pointer);
    const std::optional<Vec3> ground = GroundAt(pointer);
    if (travel <= mouseMoveThresholdToConsiderMovement || !ground) return;
    // A grip that began off the ground takes hold where the pointer first finds some; the pull is
    // zero in that frame.
    if (!grip->anchor) grip->anchor = ground;

    // With 12 taken hold of, 10 now under the pointer, a sensitivity of 1 and a gain of 0.3, the
    // pivot is sent 0.6 onwards.
    const Vec3 pull = (*grip->anchor - *ground) * Settings::CameraMoveSensitivity * dragGain;
    const Vec3 wanted = Owner().LocalPosition() + pull;
    mouseControlledPosition = Confined(wanted - multiTargetRecenteredPosition - wasdOffset, wasdOffset);

    // At the town's edge the grip slips, so that dragging back answers at once.
    const Bounds town = TilePlacementSystem::TileBounds();
    // Adds the way that the pivot still has to glide. The ground under a resting pointer shifts by
    // about as much, so the pull fades to nothing on arrival.
    for (int axis = 0; axis < 3; ++axis)
        if (wanted[axis] <= town.min[axis] || wanted[axis] >= town.max[axis])
            (*grip->anchor)[axis] = (*ground)[axis] + (TargetPosition - Owner().LocalPosition())[axis];
}

void CameraMovement::Recenter() {
    const Vec3 center = TilePlacementSystem::TileBounds().Center() + LevelEditorComponent::TileSize / 2.f;
    multiTargetRecenteredPosition = TilePlacementSystem::TileCount() > 0 ? center : Vec3(0);
}

std::optional<Vec3> CameraMovement::GroundAt(Vec2 screenPoint) const {
    const auto hit = Physics::Raycast(cameraComponent->ScreenPointToRay(screenPoint), planeLayer);
    return hit ? std::optional(hit->point) : std::nullopt;
}

Vec3 CameraMovement::Confined(Vec3 offset, Vec3 otherOffset) const {
    if (TilePlacementSystem::TileCount() == 0) return Vec3(0);
    const Vec3 rest = multiTargetRecenteredPosition + otherOffset;
    // With the rest at 8, an offset of 5 and a town that ends at 10, the sum of 13 is cut to 10
    // and the offset comes back as 2.
    return ClampedToTown(rest + offset) - rest;
}

}  // namespace hamletry
