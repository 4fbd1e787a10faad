#pragma once

#include "content/roofs/roof_style.h"

/// What stands on roofs. Each stands on the origin and looks forward.
namespace hamletry {

/// A stack with a cap and pots; `height` is that of the cap.
Model Chimney(float height, int pots, Paint paint);
/// A window under a little roof of its own, reaching back into the slope behind it.
Model Dormer(const RoofStyle& style);
/// A framed, round-headed window for a gable, lying just before z = 0.
Model AtticWindow(Vec2 size, Paint frame);
/// A round window for a gable, centred on the origin.
Model Oculus(float radius, Paint frame);
/// A ball and a spike.
Model Finial(Paint paint);
Model WeatherVane();
/// An open bell turret for the top of a roof.
Model Cupola(Paint posts, Paint cap);

}  // namespace hamletry
