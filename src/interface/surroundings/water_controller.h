#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace hamletry {

/// Holds the materials that the water's surface and floor start with. It sits beside the `SimpleMeshGenerator`, and
/// takes the generated faces for its renderers unless it is given others.
class WaterController : public Component {
public:
    Ref<MeshRenderer> _surfaceRenderer, _floorRenderer;
    Material _surfaceMaterial, _floorMaterial;

private:
    void OnStart() override {
        Take("Water Surface", _surfaceRenderer, _surfaceMaterial);
        Take("Water Bottom", _floorRenderer, _floorMaterial);
    }
    void Take(std::string_view face, Ref<MeshRenderer>& renderer, Material& material) const {
        if (const Object* generated = Owner().Find(face); generated && !renderer)
            renderer = generated->Get<MeshRenderer>();
        if (renderer) material = renderer->GetMaterial();
    }
};

}  // namespace hamletry
