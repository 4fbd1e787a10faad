/*
 * Ends the interface's hold on the pointer once a button is released, wherever the pointer is by
 * then.
 */
#include "state/interactable_ui.h"

#include "engine/input/input.h"

namespace hamletry {

void InteractableUI::OnUpdate() {
    if (Input::MouseUp(MouseButton::Middle) ||
        std::ranges::any_of(std::array{"LeftClick", "RightClick", "GamepadX"}, Input::ButtonUp))
        IsInteractingWithUI = false;
}

}  // namespace hamletry
