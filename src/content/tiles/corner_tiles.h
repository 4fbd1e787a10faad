#pragma once

#include <memory>

#include "content/tiles/corner_style.h"
#include "world/lookup/corner_table.h"

namespace hamletry {

/// A baked table with one element for each case, up to turns and mirrors. An element is modelled when it first shows.
/// The style must outlive the table.
std::shared_ptr<const LookUpTable> BakeCornerTable(const CornerStyle& style);

/// A tile without neighbours, standing on the origin.
Template LoneCornerTile(const CornerStyle& style);

}  // namespace hamletry
