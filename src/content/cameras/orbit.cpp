/*
 * Sets a pivot at the circled point, turned to its starting angles, and couples a controller with
 * the input component that drives it, both watching the same menu flag.
 */
#include "content/cameras/orbit.h"

#include "content/town/global_states.h"
#include "engine/scene/object.h"
#include "interface/utilities/orbit_input_controller.h"

namespace hamletry {

OrbitController& AddOrbit(KestroneInputs& router, Vec3 center, const OrbitControllerParameters& parameters) {
    const Vec2 angles = parameters.startingOrbitSphereCoordinates;
    // The first coordinate is the turn about the vertical and the second the tilt, so they swap
    // places here.
    Object& pivot = Object::Create("Orbit").SetLocalPosition(center).SetRotation(Euler({angles.y, angles.x, 0}));
    auto& orbit = pivot.Add<OrbitController>();
    orbit.menuActivation_State = &GlobalStates::MenuOpen;
    orbit.orbitControllerParameters = parameters;
    auto& input = pivot.Add<OrbitInputController>();
    input.menuActivation_State = &GlobalStates::MenuOpen;
    input._orbitController = orbit;
    input._input = router;
    return orbit;
}

}  // namespace hamletry
