#pragma once

#include "engine/render/pieces/batch.h"

namespace hamletry {

class Camera;

/// The shapes that turn to face a camera: particles, and the lines of the debug drawing.
class Sprites {
public:
    Sprites();

    /// Appends the batches that show them to this camera.
    void Gather(const Camera& camera, std::vector<Batch*>& batches);

private:
    Batch particles, lines;
};

}  // namespace hamletry
