/*
 * Tells the observer, if there is one, when a live renderer appears, changes or goes.
 */
#include "engine/render/mesh_renderer.h"

namespace hamletry {

void MeshRenderer::SetMesh(MeshPtr value) {
    // Announced even for the same pointer, since the mesh behind it may have been altered;
    // materials and tint are compared first.
    mesh = std::move(value);
    AnnounceChange();
}

void MeshRenderer::SetMaterials(std::vector<Material> value) {
    if (value == materials) return;
    materials = std::move(value);
    AnnounceChange();
}

void MeshRenderer::SetTint(Color value) {
    if (std::exchange(tint, value) != value) AnnounceChange();
}

void MeshRenderer::OnEnable() {
    if (observer) observer->OnShown(*this);
}

void MeshRenderer::OnDisable() {
    if (observer) observer->OnHidden(*this);
}

void MeshRenderer::AnnounceChange() const {
    if (observer && IsLive()) observer->OnChanged(*this);
}

}  // namespace hamletry
