#pragma once

#include "content/cameras/orbit.h"
#include "engine/render/camera.h"

namespace hamletry {

/// How a scene's camera starts: the point that it circles, its distance, and its turn and height in degrees.
struct Viewpoint {
    Vec3 center{0};
    float distance = 10;
    Vec2 angles{0, 25};
};

/// The input router, and what the interface needs.
KestroneInputs& AddToolControls();
/// A camera that a drag with the left button turns, and the wheel zooms. Its holder has the `OrbitController`.
Camera& AddOrbitCamera(KestroneInputs& router, const Viewpoint& view);
/// The room's light, and a round platform whose top has its middle at `center`.
void AddPlatform(Vec3 center, float radius);
/// The town behind the main menu, in its tank.
void AddShowTown();

}  // namespace hamletry
