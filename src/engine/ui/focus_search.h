#pragma once

#include <span>
#include <vector>

#include "engine/ui/layout.h"

namespace hamletry {

class Selectable;

/// The widgets that no backdrop covers, in painting order.
std::vector<Selectable*> ReachableWidgets(std::span<const Layout::Element> elements);

/// The widget that a step in a direction leads to, or null. A scrolling list is left only at its end.
Selectable* NeighbourOf(const Selectable& from, Int2 direction, std::span<Selectable* const> widgets);

}  // namespace hamletry
