/*
 * Splits a model at 1.74 and 1.98, less its origin's height, and darkens what lies more than 0.1
 * below the upper cut.
 */
#include "content/tiles/tidemark.h"

namespace hamletry {

Model Tidemarked(const Model& model, float originHeight) {
    constexpr Color Wet{0.56f, 0.63f, 0.55f};
    const Vec3 wetTop(0, 1.74f - originHeight, 0), dryFoot(0, 1.98f - originHeight, 0);
    const Model drying = model.Cut(dryFoot, Axis::Up);
    const Model wet = drying.Cut(wetTop, Axis::Up) + drying.Cut(wetTop, Axis::Down);
    return model.Cut(dryFoot, Axis::Down) + wet.Tinted([&](Vec3 at) { return at.y < dryFoot.y - 0.1f ? Wet : Color{}; });
}

}  // namespace hamletry
