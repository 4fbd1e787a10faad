#pragma once

#include "engine/ui/input_field.h"
#include "interface/utilities/toggle_objects.h"

namespace hamletry {

/// The on-screen keyboard for a field. It comes up when a finger or a gamepad presses the field.
ToggleObjects& AddKeyboard(InputField& field);

}  // namespace hamletry
