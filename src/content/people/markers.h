#pragma once

#include "world/effects/highlight_object.h"

/// What the steering tool shows.
namespace hamletry {

/// Anybody may be chosen: a red ring. The one steered: a blue pointer over the head and a wider ring.
constexpr Color SteerableColor = Color::Hex(0xF2483C, 0.9f), SteeredColor = Color::Hex(0x2F86F5, 0.9f);

/// A ring round the feet.
const MeshPtr& PersonMarker();
/// A pointer over a person's head, and a ring round the feet.
const MeshPtr& SteeredMarker();
/// These two are modelled round the centre of a slot: a ring on its floor, and the same with a flag.
const MeshPtr& SlotMarker();
const MeshPtr& GoalMarker();

/// A marker under `parent`, hidden for now.
HighlightObject& AddMarker(Object& parent, const MeshPtr& mesh);

}  // namespace hamletry
