/*
 * Models ponds and rivers for one voxel out of four quarters, each built between its forward and
 * right side and then turned into place. Shore draws the water's edge as a curve, and the bed, the
 * bank, the water and the ornaments all take their shape from it. Banks and Surface are separate
 * models, but they agree because both derive the shore from the same Waterway. Shores end at fixed
 * points, which lets quarters and neighbouring voxels join without a gap.
 */
#include "content/nature/water_models.h"

#include <numbers>

#include <glm/gtx/spline.hpp>

#include "content/kit/palette.h"
#include "content/nature/plants.h"
#include "engine/core/random.h"

namespace hamletry::WaterModels {
namespace {

using Side = Waterway::Side;

constexpr float Edge = 1.5f, PondHalfWidth = 1.02f, RiverHalfWidth = 0.56f;
constexpr float BedLevel = 0.02f;
constexpr int ShoreSegments = 4;
constexpr Color Deep = Color::Hex(0x2F7F8E), Shallows = Color::Hex(0x8FC2A8), Sand = Color::Hex(0xD9C493);

/// The bank's cross-section, from the bed over the crest and down to the turf.
struct BankPoint {
    // `outward` counts from the water's edge: negative is towards the water, positive towards the
    // land.
    float outward, height;
    Paint paint;
};
constexpr BankPoint BankProfile[] = {
    {-0.14f, BedLevel, Shallows},
    {0.07f, 0.15f, Sand},
    {0.19f, 0.2f, Palette::Turf.Shaded(0.94f)},
    {0.44f, 0.005f, Palette::Turf.Shaded(0.97f)},
};

struct ShorePoint {
    Vec2 at, along;

    // The offset is square to `along`, on its left. With the shore at (0, 0.56) running along (1,
    // 0), an outward of 0.19 leads to z = 0.75. Shores must therefore run from front to right, or
    // the bank would end up in the water.
    Vec3 Offset(float outward, float height) const {
        return {at.x - along.y * outward, height, at.y + along.x * outward};
    }
};

/// The quarter of a voxel between its forward and its right side. The whole is four of them, each turned on by 90°.
struct Quarter {
    Side forward, right;
    bool flooded;
    float halfWidth;

    // Side `index` is in front and the next one on the right, wrapping from 3 to 0.
    // `flooded[index]` is the corner between them.
    Quarter(const Waterway& waterway, int index)
        : forward(waterway.sides[index]),
          right(waterway.sides[(index + 1) % 4]),
          flooded(waterway.flooded[index]),
          halfWidth(waterway.isPond ? PondHalfWidth : RiverHalfWidth) {}

    /// The water's edge from front to right. Its ends meet the next quarter's squarely.
    std::vector<ShorePoint> Shore() const {
        if (flooded) return {};
        // At the voxel's border the width follows from the kind of side and not from this voxel
        // being a pond or a river, so that both neighbours come to the same width.
        const auto width = [](Side side) { return side == Side::Open ? PondHalfWidth : RiverHalfWidth; };
        const ShorePoint from =
            forward == Side::Bank ? ShorePoint{{0, halfWidth}, {1, 0}} : ShorePoint{{width(forward), Edge}, {0, -1}};
        // Towards a bank the shore crosses the axis at the half width; otherwise it runs out to
        // the border. A pond with two banks goes from (0, 1.02) to (1.02, 0), a river with two
        // open ways from one border to the other round the corner.
        const ShorePoint to =
            right == Side::Bank ? ShorePoint{{halfWidth, 0}, {0, -1}} : ShorePoint{{Edge, width(right)}, {1, 0}};
        const float pull = 1.2f * glm::distance(from.at, to.at);
        const auto curve = [&](float t) { return glm::hermite(from.at, from.along * pull, to.at, to.along * pull, t); };
        std::vector<ShorePoint> shore{from};
        // Only the points between the ends are computed. The ends are added exactly as given, so
        // rounding can't open a seam to the next quarter.
        for (int i = 1; i < ShoreSegments; ++i) {
            const float t = static_cast<float>(i) / ShoreSegments;
            const Vec2 along = glm::normalize(curve(t + 0.01f) - curve(t - 0.01f));
            // Only shores that keep their direction meander. The sine is zero at both ends, which
            // leaves the joints alone, and narrows the water by 0.09 halfway.
            const float meander = from.along == to.along ? -0.09f * std::sin(t * std::numbers::pi_v<float>) : 0;
            shore.push_back({curve(t) + Vec2(-along.y, along.x) * meander, along});
        }
        shore.push_back(to);
        return shore;
    }

    /// A level sheet from the middle of the voxel out to the shore, and a little beyond or short of it.
    Model Sheet(float outward, float height, Color open, Color atShore) const {
        const auto vertex = [](Vec3 at, Color color) { return Vertex{.position = at, .color = color, .glow = 0}; };
        // The rim has to go round from front to right for the fan. Where a side is a bank, the
        // shore already begins or ends on that axis; elsewhere the point on the border is added.
        // With both sides open to water and the corner flooded, two triangles fill the whole
        // square.
        std::vector<Vertex> rim;
        if (forward != Side::Bank) rim.push_back(vertex({0, height, Edge}, open));
        if (flooded) rim.push_back(vertex({Edge, height, Edge}, open));
        for (const ShorePoint& point : Shore()) rim.push_back(vertex(point.Offset(outward, height), atShore));
        if (right != Side::Bank) rim.push_back(vertex({Edge, height, 0}, open));
        std::vector<Model::Face> fan;
        for (std::size_t i = 1; i < rim.size(); ++i) fan.push_back({vertex({0, height, 0}, open), rim[i - 1], rim[i]});
        return Model(std::move(fan));
    }

    Model Bank() const {
        const std::vector<ShorePoint> shore = Shore();
        Model bank;
        // A flooded quarter has no shore, so neither loop runs and the bank is empty.
        for (std::size_t i = 1; i < shore.size(); ++i)
            for (std::size_t band = 1; band < std::size(BankProfile); ++band) {
                const BankPoint &inner = BankProfile[band - 1], &outer = BankProfile[band];
                Model::Face face = MakeFace(
                    {shore[i].Offset(inner.outward, inner.height), shore[i - 1].Offset(inner.outward, inner.height),
                     shore[i - 1].Offset(outer.outward, outer.height), shore[i].Offset(outer.outward, outer.height)},
                    outer.paint);
                // The first two corners are the inner ones, so this depends on the order above. It
                // lets each band blend from the colour of the one before.
                face[0].color = face[1].color = inner.paint.color;
                bank += Model({face});
            }
        return bank;
    }

    Model Ornament(int seed) const {
        const std::vector<ShorePoint> shore = Shore();
        if (shore.empty()) return {};
        RandomStream random(seed);
        // The first point is left out; the shore has ShoreSegments + 1 points, so ShoreSegments
        // itself is still a valid index.
        const ShorePoint& spot = shore[random.Range(1, ShoreSegments)];
        if (seed % 3 == 0) return Plants::Reeds(seed).At(spot.Offset(-0.03f, 0.05f));
        if (seed % 3 == 1)
            return Plants::Boulder(random.Range(0.18f, 0.27f), seed).At(spot.Offset(0.08f, 0.1f)) +
                   Plants::Boulder(0.12f, seed + 1)
                       .At(spot.Offset(0, 0.1f) + Vec3(spot.along.x, 0, spot.along.y) * 0.3f);
        return {};
    }
};

}  // namespace

Model Banks(const Waterway& waterway, int seed) {
    Model ground, ornaments;
    for (int i = 0; i < 4; ++i) {
        const Quarter quarter(waterway, i);
        // The bed reaches exactly as far as the bank's first point, at the same height and in the
        // same colour, so the two join.
        ground += (quarter.Sheet(BankProfile[0].outward, BedLevel, Deep, Shallows) + quarter.Bank()).Turned(90.f * i);
        // Four seeds per voxel give its quarters different ornaments: seed 1 yields 4 to 7, which
        // means boulders, nothing, reeds and boulders.
        ornaments += quarter.Ornament(seed * 4 + i).Turned(90.f * i);
    }
    // Ornaments are added after smoothing, which is meant for the ground alone.
    return ground.Smooth() + ornaments;
}

Model Surface(const Waterway& waterway) {
    Model surface;
    // The water runs 0.04 past the shore line, into the first band of the bank, so that no gap
    // shows at its edge.
    for (int i = 0; i < 4; ++i) surface += Quarter(waterway, i).Sheet(0.04f, WaterLevel, {}, {}).Turned(90.f * i);
    return surface;
}

Model Lilies(int seed) {
    const Model first = seed % 2 ? Plants::WaterLily() : Plants::LilyPad(0.2f);
    const Model pads = first.At({0.25f, 0, 0.1f}) + Plants::LilyPad(0.15f).Turned(130).At({-0.15f, 0, 0.3f}) +
                       Plants::LilyPad(0.11f).Turned(250).At({-0.02f, 0, -0.18f});
    // The pads float 0.02 above the water, so that the two surfaces don't flicker through each
    // other.
    return pads.Turned(seed * 100.f).At({0, WaterLevel + 0.02f, 0});
}

}  // namespace hamletry::WaterModels
