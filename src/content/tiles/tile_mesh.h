#pragma once

#include <array>
#include <functional>
#include <memory>

#include "content/kit/model.h"
#include "engine/render/mesh_renderer.h"

namespace hamletry {

/// A part of a tile whose origin lies on a floor of the grid. It is modelled when it first shows, and copies share
/// their meshes.
class TileMesh {
public:
    /// A tidemarked model is darker where it stands in the water or just above it.
    TileMesh(std::function<Model()> model, bool tidemarked);

    bool IsEmpty() const { return At(DryLevel)->indices.empty(); }
    MeshRenderer& ShowOn(Object& object) const;

private:
    static constexpr int DryLevel = 2;

    struct Shared {
        std::function<Model()> model;
        std::array<MeshPtr, DryLevel + 1> meshByLevel;
    };

    const MeshPtr& At(int level) const;

    std::shared_ptr<Shared> shared;
    bool tidemarked;
};

}  // namespace hamletry
