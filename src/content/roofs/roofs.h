#pragma once

namespace hamletry {

struct Town;

/// A roof system for each of the four kinds of building.
void AddRoofs(Town& town);

}  // namespace hamletry
