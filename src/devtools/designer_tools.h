#pragma once

#include <filesystem>

#include "devtools/overlays/inspection.h"

namespace hamletry {

// What a designer runs by hand on the open town. Each tells its outcome in the log, and changes no file.

/// Bakes the lookup table of every system and tile generator anew, and names the corner cases that nothing draws.
void BakeTables();

/// Lists the model files below a folder, in the groups that would become a corner table's elements.
void GroupModelFiles(const std::filesystem::path& folder);

/// Clears the designed pattern of the inspected pieces, so that every entry accepts anything.
void ResetInspectedPatterns(const Inspection& inspection);
/// The same for the footprints of the inspected prop, which then takes no slots.
void ResetInspectedFootprints(const Inspection& inspection);

}  // namespace hamletry
