#pragma once

#include "content/interface/loading_panel.h"

namespace hamletry {

/// The pause menu with all its pages. It hides `display` while it is open.
void AddPauseMenu(Object& display, const LoadingPanel& loading);

}  // namespace hamletry
