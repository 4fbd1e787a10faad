#pragma once

#include "content/kit/model.h"

namespace hamletry {

/// The parts of a column. Each is centred on a slot: the shaft runs through it, the others lie at its floor and top.
struct ColumnParts {
    Model base, shaft, capital;
};

ColumnParts QuayPier();
ColumnParts TimberPost();
ColumnParts RoundColumn();

}  // namespace hamletry
