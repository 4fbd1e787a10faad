#pragma once

namespace hamletry {

struct Town;

/// The forest tool, with its trees, ponds and rivers.
void AddNaturalProps(Town& town);

}  // namespace hamletry
