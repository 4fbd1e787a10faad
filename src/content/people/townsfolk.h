#pragma once

#include <vector>

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/scene/template.h"

namespace hamletry {

/// One character template for each of the `Figures()`, in their order.
const std::vector<Template>& Townsfolk();

/// Gives an object the townsfolk's skeleton and gaits, and a figure to show them.
Animator& AddFigure(Object& body, const SkinnedMeshPtr& figure);

}  // namespace hamletry
