#pragma once

#include <optional>

#include "engine/core/math.h"

/// Where somebody who does not walk there can be put down.
namespace hamletry {

/// Whether a slot is usable, is not filled with steps, and has room for a head above it.
bool HasRoomToStand(Int3 slot);
/// Whether people in a slot hang on rungs.
bool IsOnLadder(Int3 slot);
/// The nearest waypoint that has room to stand, is on no ladder and leads somewhere. Looks through the whole town.
std::optional<Vec3> NearestFooting(Vec3 position);

}  // namespace hamletry
