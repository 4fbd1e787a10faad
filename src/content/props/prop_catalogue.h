#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace hamletry {

struct Town;

/// Every small prop, named "bench", "table" and so on. Save files name a prop by its place here, so the list may grow
/// at its end only.
const std::vector<Template>& PropCatalogue();

/// The tool that places them.
void AddSmallProps(Town& town);

}  // namespace hamletry
