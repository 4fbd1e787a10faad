#pragma once

#include "content/kit/model.h"
#include "content/navigation/nav_kit.h"
#include "content/town/pieces.h"

/// What the pieces of stairs, ladders, bridges and balconies have in common.
namespace hamletry {

class MeshRenderer;

/// Links are modelled on the floor of their slot, and their pieces stand at its centre.
MeshPtr BuildOnSlotFloor(const Model& model);
/// Lights a lantern at night; its flame is measured from the slot's floor.
void LightLantern(MeshRenderer& piece, Vec3 flame);
/// A surface for people's feet to follow, from `BuildOnSlotFloor`.
void AddSlope(Object& piece, MeshPtr surface);

/// Level steps across these sides, and the way up or down any ladder that meets the slot.
NavDirections WaysAcross(const std::vector<Int3>& openSides);

/// What the outside of a tile is made of.
inline const SlotKinds WallKinds{SlotData::AnyBuildingOrStone, SlotData::AnyDecoration};

/// The pattern that accepts any neighbourhood round a slot of this kind.
PatternOf<SlotData> PatternAround(SlotData kind);

}  // namespace hamletry
