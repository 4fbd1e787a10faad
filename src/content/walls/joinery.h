#pragma once

#include "content/kit/palette.h"
#include "content/kit/relief.h"

/// The parts that doors and windows are made of. Each is drawn on a wall at z = 0, round an opening that stands on the
/// origin.
namespace hamletry {

Outline SquareOpening(float width, float height);
Outline PointedOpening(float width, float height);
Outline RoundOpening(float diameter, int sides = 10);
/// The opening's half width and its height.
Vec2 Reach(const Outline& opening);

/// A frame too shallow to need sides.
Model Border(const Outline& opening, float width, Paint paint);
/// Glass that glows at night, divided into panes.
Model Glazing(const Outline& opening, Int2 panes, Paint bars);
/// Glazing deep in its frame.
Model Casement(const Outline& opening, Int2 panes, Paint bars, Paint frame, float frameWidth = 0.1f);
/// Iron bars before a dark vault, in which a lamp burns at night.
Model Grating(const Outline& opening, Int2 gaps);
/// Lies just below y = 0.
Model Sill(float width, Paint paint);
/// A pair, folded back on both sides of an opening of this width.
Model Shutters(float width, float height, Paint paint);
Model Keystone(Paint paint);
Model Pediment(float width, Paint paint);
/// A little pent roof on brackets, whose top edge is at y = 0.
Model Hood(float width, float reach, Paint covering);
/// A striped sun blind, whose top edge is at y = 0.
Model Awning(float width, float reach, Paint stripes);
/// A plinth that rises from the wall's foot.
Model Plinth(float width, float height, Paint paint);
/// A creeper that climbs from the origin, or hangs from it when `rise` is negative.
Model Creeper(float rise, int seed, bool flowering);

}  // namespace hamletry
