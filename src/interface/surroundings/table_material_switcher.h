#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace hamletry {

/// Lets the player choose what the table is made of.
class TableMaterialSwitcher : public Component {
public:
    std::vector<Material> tableMaterials;

    /// An index outside the list changes nothing.
    void SwitchMaterial(int index) {
        if (index >= 0 && index < std::ssize(tableMaterials)) meshRenderer->SetMaterial(tableMaterials[index]);
    }

private:
    void OnCreate() override { meshRenderer = Owner().Get<MeshRenderer>(); }

    Ref<MeshRenderer> meshRenderer;
};

}  // namespace hamletry
