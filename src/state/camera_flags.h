#pragma once

namespace hamletry {

/// Whether the player is moving the camera, and whether they may. The camera's components inherit these.
class CameraFlags {
public:
    /// A pan, a turn or a pinch is under way.
    static inline bool IsMoving = false, IsRotating = false, IsZooming = false;
    static inline bool CanMove = true, CanRotate = true, CanZoom = true;
    static inline bool MovementBlocked = false, RotationBlocked = false;
    /// Panning by keys and by dragging; off while the second camera has the controls.
    static inline bool AllowInputMovement = true;

    static bool IsBusy() { return IsMoving || IsRotating || IsZooming; }

    /// Blocking does not cut short a pan or a turn that is under way.
    static void SetCanMove(bool canMove) {
        MovementBlocked = !canMove;
        if (!canMove && !IsMoving) CanMove = false;
    }
    static void SetCanRotate(bool canRotate) {
        RotationBlocked = !canRotate;
        if (!canRotate && !IsRotating) CanRotate = false;
    }

    static void AllowAll(bool allowed) {
        SetCanMove(allowed);
        SetCanRotate(allowed);
        CanZoom = allowed;
    }

    static void ClearBusy() { IsMoving = IsRotating = IsZooming = false; }
    static void Reset() {
        ClearBusy();
        MovementBlocked = RotationBlocked = false;
        CanMove = CanRotate = CanZoom = AllowInputMovement = true;
    }
};

}  // namespace hamletry
