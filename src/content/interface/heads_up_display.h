#pragma once

#include "content/interface/loading_panel.h"

namespace hamletry {

/// All that lies over the town while the player builds. Hiding the result hides all of it.
Object& AddHeadsUpDisplay(const LoadingPanel& loading);

}  // namespace hamletry
