#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace hamletry {

/// The manual, hidden at first. Its back button hides it and then calls `goBack`.
Object& AddManualPanel(Object& parent, std::function<void()> goBack);

}  // namespace hamletry
