#pragma once

#include <initializer_list>
#include <vector>

#include "characters/navigation/nav_info.h"
#include "engine/scene/object.h"
#include "world/grids/slot_data.h"

/// Tells people where they may go on a piece. Every `slot` is the centre of a slot in the space of `piece`, which may
/// be a template's root or any object under it; blocks turn and mirror with it. Whatever stands in one slot only
/// narrows it: the nine floor slots on top of a tile are open in every direction already.
namespace hamletry {

namespace Ways {

NavDirections All();
/// Left, right, forward and back.
NavDirections Level();
/// Every direction that does not cross one of the given sides (`Dir::Forward`, ...), level or slanting.
NavDirections Except(std::initializer_list<Int3> closedSides);

}  // namespace Ways

/// A slot that people walk or climb through.
struct Walkway {
    NavDirections directions = Ways::All();
    SlotData kind = SlotData::Empty;  ///< People climb towards a ladder kind, and never linger on it or on `Stairs`.
    Vec3 feet{0};                     ///< Where they tread, from the middle of the slot's floor. Inside the slot.
    int priority = 0;                 ///< The highest in a slot gives `kind` and `feet`. A tile's floor has 0.
    int cost = 1;
};

void AddWalkway(Object& piece, Vec3 slot, Walkway walkway = {});
/// From a slot's centre to a walkway's waypoint, for feet as in `Walkway`.
Vec3 FloorOf(Vec3 feet);
/// Nobody enters this slot, nor the one under it.
void AddObstacle(Object& piece, Vec3 slot);
/// Obstacles in the nine slots around and including `middleSlot`, on its level.
void AddObstacleLayer(Object& piece, Vec3 middleSlot);
/// People still walk along this slot of a floor, but do not cross the given sides.
void AddBarrier(Object& piece, Vec3 slot, std::initializer_list<Int3> closedSides);
/// People go round this slot, whatever floor it has now or gets later. The slot under it stays open.
void AddDetour(Object& piece, Vec3 slot);

/// The layer of the colliders that people's feet follow, within half a unit of their waypoints.
int GroundLayer();
/// A box to stand on, for a surface that is not at the height of its waypoints.
void AddGround(Object& piece, const Bounds& box);

}  // namespace hamletry
