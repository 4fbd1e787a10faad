#pragma once

#include "engine/ui/pointer_handler.h"

namespace hamletry {

/// While a widget with this guard, or one inside it, is pressed, the pointer belongs to the interface: the input
/// router and the cameras ignore it.
class InteractableUI : public PointerHandler {
public:
    static inline bool IsInteractingWithUI = false;

    void OnPointerDown(const PointerEvent& /*eventData*/) override { IsInteractingWithUI = true; }

private:
    void OnUpdate() override;
    void OnDisable() override { IsInteractingWithUI = false; }
};

}  // namespace hamletry
