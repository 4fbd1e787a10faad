/*
 * Feeds one parameter through up to three curves and writes the results to the target's uniform
 * local scale and its x and y; a curve counts only when it is both set and switched on.
 */
#include "interface/utilities/adjust_transform_by_curve.h"

namespace hamletry {

void AdjustTransformByCurve::OnCreate() {
    if (!target) target = Owner();
}

void AdjustTransformByCurve::parameterChanged(float newParameter) {
    if (ScaleCurve && scaleCurveActive) target->SetLocalScale(Vec3(ScaleCurve(newParameter)));
    if (XPositionCurve && XPositionCurveActive) AdjustPosition(0, XPositionCurve(newParameter));
    if (YPositionCurve && YPositionCurveActive) AdjustPosition(1, YPositionCurve(newParameter));
}

// Reads the position afresh, so that setting y keeps the x that was set just before.
void AdjustTransformByCurve::AdjustPosition(int axis, float value) {
    Vec3 position = target->Position();
    position[axis] = value;
    target->SetPosition(position);
}

}  // namespace hamletry
