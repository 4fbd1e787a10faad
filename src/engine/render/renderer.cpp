#include "engine/render/renderer.h"

#include "engine/render/portrait.h"

namespace hamletry {

class Renderer::Pipeline {};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;
void Renderer::Draw() {}
Image Renderer::Capture() { return {}; }
Renderer::Statistics Renderer::LastPicture() const { return {}; }
Image RenderPortrait(const Object&, const PortraitView&) { return {}; }

}  // namespace hamletry
