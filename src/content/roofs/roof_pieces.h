#pragma once

#include "content/roofs/roof_style.h"
#include "world/lookup/lookup_table.h"

/// The pieces that the roof systems choose from. Each has its origin on top of the building.
namespace hamletry {

BlockTablePtr SingleRoofTable(const RoofStyle& style);
Template DoubleRoofPiece(const RoofStyle& style);
BlockTablePtr TownHouseRoofTable();
BlockTablePtr SpireTable();

}  // namespace hamletry
