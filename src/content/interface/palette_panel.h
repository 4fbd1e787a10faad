#pragma once

#include "interface/hud/gameplay_ui.h"

namespace hamletry {

/// The tools along the foot of the main camera's view, with the modes and the buttons for a prop. It starts with the
/// buildings unfolded and stone in hand.
void AddPalette(Object& mainView, GameplayUI& display);

}  // namespace hamletry
