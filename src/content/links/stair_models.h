#pragma once

#include <optional>

#include "content/kit/model.h"

/// A flight winds to the right round a newel in the middle of its voxel, by an eighth of a turn in each slot. Corner
/// slots and side slots take turns. Both stand on the floor of their slot and are left forward (+z).
namespace hamletry::StairModels {

/// One slot's share of a flight.
struct Winder {
    Model model;
    Model ramp;                 ///< What feet stand on: the treads, smoothed.
    Vec3 tread;                 ///< The middle of the walking line.
    std::optional<Vec3> flame;  ///< Of its lantern.
};

/// The first slot of a flight that stands on a tile; it can be stepped on from three sides.
Winder FootCorner();
Winder FootSide();
Winder Corner();
Winder Side();
/// A side slot level with the top of a tile on its left, which it opens onto while the flight winds on.
Winder SideWithExit();
/// The end of a flight, level with the top of its voxel.
Winder Landing(bool openLeft, bool openForward);
/// A landing that runs on through the slot in front, and opens to the left there.
Winder LongLanding();

}  // namespace hamletry::StairModels
