#pragma once

#include "content/kit/shapes.h"

/// Shapes that stand out from a wall, which is the plane z = 0 and looks forward. None has a back.
namespace hamletry {

/// A raised figure.
Model Relief(const Outline& outline, float depth, Paint paint);
/// A raised rectangle that stands on the origin, centred in x.
Model Boss(Vec3 size, Paint paint);
/// A raised strip between two points, with open ends.
Model Batten(Vec2 from, Vec2 to, float width, float depth, Paint paint);
/// A raised frame round a convex opening.
Model Surround(const Outline& opening, float width, float depth, Paint paint);
/// A curved support whose top, at y = 0, reaches out from the wall.
Model Bracket(float width, float height, float reach, Paint paint);

/// A convex figure with every edge moved outward.
Outline Grown(const Outline& outline, float distance);

}  // namespace hamletry
