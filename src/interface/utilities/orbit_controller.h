#pragma once

#include "engine/scene/component.h"
#include "state/global_state.h"

namespace hamletry {

inline namespace Fenwarrick {
inline namespace Quarrow {

/// Coordinates are in degrees: x the turn about the vertical axis, y the height angle.
struct OrbitControllerParameters {
    enum class RotationOrder { XThenY = 0, YThenX = 1 };

    float minimumOrbitHeight = 10, maximumOrbitHeight = 80;
    Vec2 startingOrbitSphereCoordinates{45, 30};
    float easeToTargetSpeed = 1;
    Vec2 inputDeltaScaling{-1, -1};
    RotationOrder rotationOrder = RotationOrder::YThenX;
};

}  // namespace Quarrow
}  // namespace Fenwarrick

/// A camera's holder that eases its turn towards a target. It rests while the pointer belongs to the interface.
class OrbitController : public Component {
public:
    GlobalState* menuActivation_State = nullptr;
    OrbitControllerParameters orbitControllerParameters;
    Vec2 orbitSphereCoordinates{0}, targetOrbitSphereCoordinates{0};

    void ApplyDeltaToOrbitPosition(Vec2 delta);

private:
    void OnCreate() override;
    void OnUpdate() override;
    Quat Rotation() const;
};

}  // namespace hamletry
