#include "engine/render/mesh_renderer.h"

namespace hamletry {

void MeshRenderer::SetMesh(MeshPtr value) { mesh = std::move(value); }

void MeshRenderer::SetMaterials(std::vector<Material> value) { materials = std::move(value); }

void MeshRenderer::SetTint(Color value) { tint = value; }

}  // namespace hamletry
