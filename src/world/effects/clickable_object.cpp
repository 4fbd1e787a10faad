/*
 * Raises this object's click events when the shared input events fire while `mouseOnThisObject` is
 * set.
 */
#include "world/effects/clickable_object.h"

#include "world/input/kestrone_inputs.h"

namespace hamletry {

void ClickableObject::OnEnable() {
    // Forgets a hover from before, so clicks count only after the next pointer enter.
    mouseOnThisObject = false;
    Listen(KestroneInputs::OnLeftMouseButtonClickedEvent, [this] {
        if (mouseOnThisObject) OnLeftClickedEvent.Raise(*this);
    });
    Listen(KestroneInputs::OnRightMouseButtonClickedEvent, [this] {
        if (mouseOnThisObject) OnRightClickedEvent.Raise(*this);
    });
}

}  // namespace hamletry
