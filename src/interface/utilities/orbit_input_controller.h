#pragma once

#include "interface/utilities/orbit_controller.h"
#include "state/interactable_ui.h"
#include "world/input/kestrone_inputs.h"

namespace hamletry {

/// Turns an orbit while the player drags with the left button.
class OrbitInputController : public Component {
public:
    GlobalState* menuActivation_State = nullptr;
    Ref<OrbitController> _orbitController;
    Ref<KestroneInputs> _input;

private:
    void OnUpdate() override {
        if (InteractableUI::IsInteractingWithUI || menuActivation_State->isActiveNow) return;
        if (_input->isLookModifierHeld) _orbitController->ApplyDeltaToOrbitPosition(_input->look);
    }
};

}  // namespace hamletry
