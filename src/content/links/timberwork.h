#pragma once

#include "content/kit/model.h"

/// The carpentry that stairs, bridges and balconies have in common.
namespace hamletry::Timberwork {

/// From a deck to the middle of its handrail.
constexpr float RailHeight = 0.62f;

/// A square post with a pointed cap, standing on the origin.
Model CappedPost(float width, float height);
/// A lantern for the top of a post, standing on the origin.
Model PostLantern();
/// From its foot to its flame.
constexpr float FlameHeight = 0.2f;
/// A thin upright from `foot` to the handrail.
Model Baluster(Vec3 foot, float height = RailHeight);
/// A handrail above the line between two points on a deck.
Model Handrail(Vec3 from, Vec3 to);
/// A handrail on evenly spaced balusters; lengths that meet end to end keep the spacing.
Model Balustrade(Vec3 from, Vec3 to, int balusters);
/// Planks that lie across the z axis and fill one slot's length, with their upper faces at y = 0.
Model Planking(float width, int planks, int seed);

}  // namespace hamletry::Timberwork
