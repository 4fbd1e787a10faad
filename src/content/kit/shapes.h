#pragma once

#include <vector>

#include "content/kit/model.h"

/// The shapes that models are made of. Unless it is given its corners, a shape stands on the origin, centred in x and
/// z. Solids face outward whichever way round their points are listed.
namespace hamletry {

/// The points of a flat figure. It may be concave.
using Outline = std::vector<Vec2>;

/// One flat face, which may be concave. It looks where `cross(b - a, c - a)` points.
Model Polygon(const std::vector<Vec3>& corners, Paint paint);
/// The same, made to look roughly in this direction.
Model Polygon(std::vector<Vec3> corners, Vec3 facing, Paint paint);
/// A figure in the x-y plane that looks forward (+z).
Model Panel(const Outline& outline, Paint paint);
/// A figure in the x-z plane that looks up.
Model Patch(const Outline& outline, Paint paint);

/// 12 triangles, or 44 with bevelled edges.
Model Box(Vec3 size, Paint paint, float bevel = 0);
/// A box between two opposite corners.
Model Slab(Vec3 from, Vec3 to, Paint paint, float bevel = 0);
/// A box of `section` (width, height) whose axis runs between two points.
Model Beam(Vec3 from, Vec3 to, Vec2 section, Paint paint);
/// A round, smooth beam.
Model Rod(Vec3 from, Vec3 to, float radius, int sides, Paint paint);

/// A plan in x and z, raised from one height to another.
Model Prism(const Outline& plan, float bottom, float top, Paint paint);
/// A figure in x and y, drawn out from one z to another.
Model Extrusion(const Outline& outline, float back, float front, Paint paint);
/// A solid through cross-sections that all have as many corners.
Model Loft(const std::vector<std::vector<Vec3>>& sections, Paint paint);
/// A flat piece of roof: its upper face has these corners, and it is `thickness` deep, straight down.
Model RoofSlab(const std::vector<Vec3>& top, float thickness, Paint paint, Paint edges);

/// A profile of (radius, height) points, spun about the vertical axis and closed at both ends. Flat shaded: see
/// `Model::Smooth`. One side faces forward, and the radius reaches the middle of a side, so four sides make a square.
Model Lathe(const Outline& profile, int sides, Paint paint);
Model Cylinder(float radius, float height, int sides, Paint paint);
Model Cone(float radius, float height, int sides, Paint paint);
/// A smooth, lumpy ball centred on the origin, of 20 triangles at detail 0, 80 at 1 and 320 at 2.
Model Blob(Vec3 radii, Paint paint, float lumpiness = 0.15f, int seed = 1, int detail = 1);
/// A frame round a round-headed opening of this width and height, in the x-y plane and centred in z.
Model Arch(float width, float height, float thickness, float depth, Paint paint, int segments = 6);

Outline RectOutline(Vec2 min, Vec2 max);
/// A rectangle round the origin with its corners cut off.
Outline ChamferedOutline(Vec2 size, float cut);
/// A regular polygon round the origin; the radius reaches the middle of a side.
Outline CircleOutline(float radius, int sides);
/// A round-headed opening that stands on the origin, from its right foot over the top to its left foot.
Outline ArchOutline(float width, float height, int segments = 6);

}  // namespace hamletry
