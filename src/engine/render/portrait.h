#pragma once

#include "engine/render/image.h"

namespace hamletry {

class Object;

struct PortraitView {
    int size = 128;               ///< Width and height in pixels.
    float yaw = 215, pitch = 25;  ///< The way the viewer looks; by default at the model's forward and right sides.
};

/// A picture of the meshes on and under `model`, framed to fit, in daylight on a clear ground. The model may be a
/// template's prototype. Without a renderer the image is empty; there is always one during `DrawList::OnDrawEvent`.
Image RenderPortrait(const Object& model, const PortraitView& view = {});

}  // namespace hamletry
