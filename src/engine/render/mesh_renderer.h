#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace hamletry {

/// Draws a mesh where its object is. One that has stood still for a moment is merged with its neighbours.
class MeshRenderer : public Component {
public:
    /// Hears of live mesh renderers as they come, change and go. Without one they cost nothing.
    struct Observer {
        virtual ~Observer() = default;
        virtual void OnShown(const MeshRenderer&) = 0;
        virtual void OnChanged(const MeshRenderer&) = 0;
        virtual void OnHidden(const MeshRenderer&) = 0;
    };
    static inline Observer* observer = nullptr;

    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, Material material) : mesh(std::move(mesh)), materials{std::move(material)} {}

    const MeshPtr& GetMesh() const { return mesh; }
    void SetMesh(MeshPtr value);

    /// One material for each sub-mesh. They are this renderer's own copies.
    const std::vector<Material>& GetMaterials() const { return materials; }
    void SetMaterials(std::vector<Material> value);
    const Material& GetMaterial() const { return materials.at(0); }
    void SetMaterial(Material value) { SetMaterials({std::move(value)}); }

    /// Multiplies the vertex colours without keeping the piece from being merged.
    Color GetTint() const { return tint; }
    void SetTint(Color value);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { AnnounceChange(); }
    void AnnounceChange() const;

    MeshPtr mesh;
    std::vector<Material> materials{Material{}};
    Color tint;
};

}  // namespace hamletry
