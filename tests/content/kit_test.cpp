/*
 * Checks the modelling kit by numbers: the signed volume of each built mesh against one worked out
 * by hand, and the mean brightness of each brush layer.
 */
#include "content/kit/kit.h"

#include <gtest/gtest.h>

#include "content/kit/brushwork.h"

namespace hamletry {
namespace {

/// Negative for a solid that faces inward. Measured from far away, so that a hole shows as a large error.
float VolumeOf(const Model& model) {
    const MeshPtr mesh = model.At({7, 5, 3}).Build();
    float volume = 0;
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh->vertices[mesh->indices[i + n]].position; };
        // Each triangle spans a tetrahedron with the origin, a sixth of the triple product. In a
        // closed mesh the parts outside the solid cancel out.
        volume += glm::dot(glm::cross(corner(0), corner(1)), corner(2)) / 6;
    }
    return volume;
}

TEST(ModellingKit, MakesClosedSolidsThatFaceOutward) {
    const Paint paint;
    const Outline letterL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The bevelled box loses 1.5 along its edges and 0.8333 at its corners: 8 - 2.3333 = 5.6667.
    // The pyramid's 1 is half the width of its base, so 2 * 2 * 3 / 3 = 4. The roof slab covers 2
    // * 1 and its 0.5 is not measured square to the slope, which would give 1.41 instead of 1.
    const std::tuple<const char*, Model, float> cases[] = {
        {"box", Box({1, 2, 3}, paint), 6},
        {"bevelled box", Box(Vec3(2), paint, 0.5f), 5.6667f},
        {"slab from its high corner", Slab({1, 0, 3}, {0, 2, 0}, paint), 6},
        {"concave prism", Prism(letterL, 0, 2, paint), 6},
        {"concave extrusion, listed backwards", Extrusion({letterL.rbegin(), letterL.rend()}, 0, 1, paint), 3},
        {"upright beam", Beam({0, 2, 0}, {0, 0, 0}, {1, 0.5f}, paint), 1},
        {"slanting beam", Beam({0, 0, 0}, {3, 4, 0}, {1, 1}, paint), 5},
        {"pyramid", Cone(1, 3, 4, paint), 4},
        {"roof slab", RoofSlab({{0, 1, 0}, {2, 1, 0}, {2, 0, 1}, {0, 0, 1}}, 0.5f, paint, paint), 1},
        {"pointed arch", Arch(2, 2, 1, 1, paint, 2), 5},
        {"mirrored pair", Box(Vec3(1), paint).At({2, 0, 0}).Paired(), 2},
        {"cut and joined again", Box(Vec3(2), paint).Cut({}, {1, 0, 2}) + Box(Vec3(2), paint).Cut({}, {-1, 0, -2}), 8},
    };
    for (const auto& [name, model, volume] : cases) EXPECT_NEAR(VolumeOf(model), volume, 0.01f) << name;
}

TEST(ModellingKit, PaintsBrushworkThatKeepsAPaintsBrightness) {
    const std::vector<Image> layers = TownBrushwork()->paintLayers();
    ASSERT_EQ(layers.size(), static_cast<std::size_t>(Brush::Count));
    for (std::size_t brush = 0; brush < layers.size(); ++brush) {
        double sum = 0;
        for (const glm::u8vec4 pixel : layers[brush].pixels) sum += pixel.g / 255.;
        // Half is the neutral level here. A layer that averages more or less would lighten or
        // darken the paint under it.
        EXPECT_NEAR(sum / layers[brush].pixels.size(), 0.5, 0.04) << "brush " << brush;
    }
}

}  // namespace
}  // namespace hamletry
