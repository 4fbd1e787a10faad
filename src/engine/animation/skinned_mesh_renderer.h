#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/roster.h"

namespace hamletry {

class Animator;

/// A mesh in parts, each of which follows one bone and is modelled in that bone's space.
struct SkinnedMesh {
    struct Part {
        std::size_t bone = 0;  ///< A place in the renderer's `bones`.
        MeshPtr mesh;
    };

    std::string name;
    std::vector<Part> parts;
};

using SkinnedMeshPtr = std::shared_ptr<const SkinnedMesh>;

/// Draws a mesh that bends with a skeleton.
class SkinnedMeshRenderer : public Rostered<SkinnedMeshRenderer> {
public:
    SkinnedMeshPtr mesh;
    Material material;
    std::vector<Ref<Object>> bones;
    Ref<Animator> animator;  ///< Optional; asked for its pose before drawing.

    struct PlacedPart {
        const Mesh* mesh;
        Mat4 localToWorld;
    };
    /// Poses the skeleton and tells where each part now is.
    std::vector<PlacedPart> Pose() const;
};

}  // namespace hamletry
