#pragma once

#include "persistence/records.h"

namespace hamletry {

/// Whether a record from a file makes sense in the town as it stands when its turn comes.
bool IsUsable(const LargeGridData& block);
bool IsUsable(const SmallGridData& slot);
bool IsUsable(const WallData& wall);
bool IsUsable(const PlaceablePropData& prop);
bool IsUsable(const GrassData& grass);
bool IsUsable(const CharacterData& person);

}  // namespace hamletry
