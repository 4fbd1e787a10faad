#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/image.h"

namespace hamletry {

/// Seamless brushwork (bricks, planks, turf) that is projected onto flat faces by their place in the world, so it runs
/// on across neighbouring pieces: u runs level along a face and v up its slope; on a level face they are x and z.
/// The surface's colour is multiplied by twice the layer's, so mid grey changes nothing.
struct PatternSet {
    /// All of one size; layer 0 is plain. They are slow to paint, so only whoever draws asks for them.
    std::function<std::vector<Image>()> paintLayers;
    float worldSize = 3;  ///< The edge of one repeat.
};

/// How a surface is drawn. A plain value: pieces that differ only in their colours are drawn together.
struct Material {
    enum class Shading {
        Lit,
        Unlit,
        Water,
        Glass,
        Scenery  ///< Lit more cheaply, with no lamps or creases: for what fills much of the picture behind the rest.
    };

    Shading shading = Shading::Lit;
    Color baseColor;  ///< Multiplies the vertex colours; with an alpha below 1 the surface is see-through.
    Color emissionColor{0, 0, 0};
    bool emission = false;     ///< Whether `emissionColor` is given off, by each vertex's `glow`.
    bool castsShadows = true;  ///< And darkens the creases it makes. Nothing see-through does either.
    /// Optional; mapped by the vertices' UVs, in place of the patterns. On water it is the ripples (see `Ripples`).
    ImagePtr texture;
    std::shared_ptr<const PatternSet> patterns;
    Vec2 textureScale{1};  ///< Multiplies the UVs.

    bool operator==(const Material&) const = default;
};

}  // namespace hamletry
