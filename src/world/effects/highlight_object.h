#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace hamletry {

/// Tints meshes with one colour: a tool's marker, or a picked person.
class HighlightObject : public Component {
public:
    std::vector<Ref<MeshRenderer>> meshes;
    bool changeLayerOfChilds = true;  ///< Moves the meshes to the "highlights" layer.

    void Highlight(Color color) const;

private:
    void OnCreate() override;
};

}  // namespace hamletry
