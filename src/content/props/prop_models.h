#pragma once

#include "content/kit/model.h"

/// The small props. Each stands on the origin and faces forward; a wall prop hangs on a wall half a unit behind it.
namespace hamletry::PropModels {

/// How far the table's two stools stand from its middle.
constexpr float StoolDistance = 0.7f;
/// Where the flames burn, and where the fountain's jet starts.
inline const Vec3 LampFlame{0, 2.05f, 0}, LanternFlame{0, 0.62f, 0.02f}, FountainSpout{0, 1.5f, 0};

Model Bench();
Model Table();
Model Lamp();
Model Barrel();
Model Planter();
Model Stall();
Model Well();
Model Fountain();
Model FountainWater();
Model Statue();

Model Lantern();
Model Sign();
Model FlowerBox();

}  // namespace hamletry::PropModels
