#pragma once

namespace hamletry {

class Camera;

/// Builds the game's camera rig with its split view, and returns the main camera.
Camera& BuildCameras();

}  // namespace hamletry
