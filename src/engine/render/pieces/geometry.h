#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/render/material.h"

namespace hamletry {

class MeshRenderer;
class SkinnedMeshRenderer;

/// A vertex as the shaders read it: in the world, with its material's colours worked in.
struct BakedVertex {
    Vec3 position;
    glm::i8vec4 normal;  ///< w is how far it shines by its own light; negative when it casts no halo.
    glm::u8vec4 color;
    Vec3 paint;  ///< Texture coordinates and layer.
};

/// Triangles in the world.
struct Geometry {
    std::vector<BakedVertex> vertices;
    std::vector<std::uint32_t> indices;

    /// There must be a vertex.
    Bounds CalculateBounds() const;
    bool Glows() const;
};

/// What triangles must share to be drawn in one call.
struct Style {
    /// In the order of drawing.
    enum class Pass : std::uint8_t { Opaque, Scenery, Water, Blended, Glass, Highlight };

    Pass pass = Pass::Opaque;
    bool castsShadows = false;
    int layer = 0;
    ImagePtr texture;
    std::shared_ptr<const PatternSet> patterns;

    static Style Of(const Material& material, int layer);
    auto operator<=>(const Style&) const = default;
};

/// The number of parts in which a renderer is baked, one for each material that has triangles to draw.
std::size_t PartCount(const MeshRenderer& renderer);
/// Appends one part, placed by `matrix`. A mirrored one keeps its fronts; one scaled to nothing is left out.
void Bake(const MeshRenderer& renderer, std::size_t part, const Mat4& matrix, Geometry& into);
/// Appends a figure in its present pose.
void Bake(const SkinnedMeshRenderer& renderer, Geometry& into);

glm::u8vec4 PackColor(Color color);

inline Bounds Union(const Bounds& a, const Bounds& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

}  // namespace hamletry
