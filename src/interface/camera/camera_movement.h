#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "interface/camera/camera_control.h"

namespace hamletry {

/// The rig's pivot. It follows the town's centre, and pans within the town by keys and by dragging with the right
/// button or two fingers.
class CameraMovement : public CameraControl {
public:
    Ref<Object> cameraRotationTransform;
    Ref<Camera> cameraComponent;
    LayerMask planeLayer = 0;  ///< The ground that a drag takes hold of.
    float moveDuration = 0.5f;
    float wasdMoveSpeed = 10;
    float dragGain = 0.3f;  ///< At 1, and a sensitivity of 1, the ground stays under the pointer.
    float mouseMoveThresholdToConsiderMovement = 0.1f;

    /// Where the pivot is heading.
    Vec3 TargetPosition{0};

    /// The ground under a position on the screen; zero where there is none.
    Vec3 GetScreenToWorldPosition(Vec2 screenPoint) const { return GroundAt(screenPoint).value_or(Vec3(0)); }

private:
    struct Grip {
        Vec2 lastPointer;
        std::optional<Vec3> anchor;  ///< The ground that was taken hold of.
        Vec3 startOffset;
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override { CameraFlags::Reset(); }

    void PanByKeys();
    void PanByMouse();
    void PanByFingers();
    void TakeGrip(Vec2 pointer);
    void Drag(Vec2 pointer);
    void Recenter();
    std::optional<Vec3> GroundAt(Vec2 screenPoint) const;
    /// The offset nearest to `offset` that, together with the other one, keeps the pivot in the town.
    Vec3 Confined(Vec3 offset, Vec3 otherOffset) const;

    std::optional<Grip> grip;
    Vec3 mouseControlledPosition{0}, wasdOffset{0};
    Vec3 multiTargetRecenteredPosition{0}, worldOffset{0};
    Task glide;
};

}  // namespace hamletry
