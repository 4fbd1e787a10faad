#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace hamletry {

/// Scales and moves an object by curves over one parameter, such as the screen's aspect ratio.
class AdjustTransformByCurve : public Component {
public:
    using Curve = std::function<float(float)>;

    Ref<Object> target;  ///< Its own object when not set.
    bool scaleCurveActive = false, XPositionCurveActive = false, YPositionCurveActive = false;
    Curve ScaleCurve, XPositionCurve, YPositionCurve;  ///< The positions are in the world.

    void parameterChanged(float newParameter);

private:
    void OnCreate() override;
    void AdjustPosition(int axis, float value);
};

}  // namespace hamletry
