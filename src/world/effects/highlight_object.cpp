/*
 * Moves a set of meshes to the "highlights" layer on creation if asked to, and later recolours
 * them through their materials.
 */
#include "world/effects/highlight_object.h"

namespace hamletry {

void HighlightObject::OnCreate() {
    if (!changeLayerOfChilds) return;
    for (const auto& mesh : meshes) mesh->Owner().layer = Layers::Named("highlights");
}

void HighlightObject::Highlight(Color color) const {
    for (const auto& mesh : meshes) {
        Material material = mesh->GetMaterial();
        material.baseColor = material.emissionColor = color;
        // Repeating the same colour sets no material again.
        if (material != mesh->GetMaterial()) mesh->SetMaterial(std::move(material));
    }
}

}  // namespace hamletry
