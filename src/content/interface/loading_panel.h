#pragma once

#include "engine/scene/object.h"
#include "engine/ui/ui_image.h"

namespace hamletry {

/// What covers the town while it is being loaded.
struct LoadingPanel {
    Object& screen;  ///< Hidden at first; covers everything.
    UIImage& bar;
};

LoadingPanel AddLoadingPanel();

}  // namespace hamletry
