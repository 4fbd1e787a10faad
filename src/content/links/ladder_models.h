#pragma once

#include "content/kit/model.h"

/// Ladders stand on the floor of their slot, with the wall behind them (-z).
namespace hamletry::LadderModels {

/// Where the rungs are: clear of the trim and the coping of the wall.
constexpr float RungZ = -0.27f;

/// One slot of rails and rungs.
Model Length();
/// What holds an end of a ladder to the wall, at this height.
Model Brackets(float height);
/// The grab rails that rise from the top of a slot and bend over the edge of the wall.
Model GrabRails();
/// The open trapdoor in a balcony that lies on top of the slot.
Model Trapdoor();

}  // namespace hamletry::LadderModels
