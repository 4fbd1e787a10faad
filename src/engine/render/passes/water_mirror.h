#pragma once

#include "engine/render/passes/painter.h"

namespace hamletry {

/// What the water mirrors: the scene's larger shapes drawn upside down, small and plainly, since ripples blur them.
class WaterMirror {
public:
    /// Null when the view does not look down on the water.
    const gl::Texture* Draw(Painter& painter, const View& view, std::span<Batch* const> batches, Illumination light);

private:
    gl::Target target{gl::Target::Kind::ColorAndDepth};
};

}  // namespace hamletry
