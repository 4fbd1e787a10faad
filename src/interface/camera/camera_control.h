#pragma once

#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "state/camera_flags.h"
#include "state/global_state.h"
#include "state/interactable_ui.h"

namespace hamletry {

/// The base of the components through which the player moves a camera.
class CameraControl : public Component, public CameraFlags {
public:
    GlobalState* menuActivation_State = nullptr;

protected:
    /// The frame that speeds are tuned for.
    static constexpr float UsualFrame = 1.f / 60;

    /// The interface or a menu has the controls.
    bool IsSuspended() const { return InteractableUI::IsInteractingWithUI || menuActivation_State->isActiveNow; }
    /// Scales a stick's step, so that its speed is the same at any frame rate.
    static float FrameShare() { return Time::Delta() / UsualFrame; }
};

}  // namespace hamletry
