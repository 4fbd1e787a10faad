/*
 * Makes the surface of one square of roof from four quarters, each built as the forward right one
 * and then turned into place. A quarter first works out how deep a point lies in from the eaves,
 * and the style's pitch turns that depth into a height. The edges are then hung from the finished
 * tiles, so boards, walls and framing follow any pitch. Ridges are added last in each turn, where
 * two slopes meet along an axis.
 */
#include "content/roofs/roof_shell.h"

#include <algorithm>

namespace hamletry {
namespace {

constexpr float TileThickness = 0.07f, BoardDepth = 0.13f, RidgeRadius = 0.1f, FramingWidth = 0.14f;

bool IsOpen(RoofEdge edge) { return edge == RoofEdge::Eave || edge == RoofEdge::Gable; }
// How the depth changes for each unit walked outwards from the middle of the square.
float Rise(RoofEdge edge) { return edge == RoofEdge::Eave ? -1 : edge == RoofEdge::Leaning ? 1 : 0; }

float DownToFloor(float) { return 0; }
auto DownBy(float depth) {
    return [depth](float top) { return top - depth; };
}

/// Upright faces that hang from wherever a surface ends at `z`.
Model Skirt(const Model& surface, float z, const std::function<float(float top)>& bottom, Paint paint) {
    // Only edges with both ends on the line at `z` count, so the surface must have been cut or
    // ended exactly there.
    Model skirt;
    for (const Model::Face& face : surface.Faces())
        for (std::size_t i = 0; i < face.size(); ++i) {
            const Vec3 a = face[i].position, b = face[(i + 1) % face.size()].position;
            if (std::abs(a.z - z) > 1e-3f || std::abs(b.z - z) > 1e-3f) continue;
            skirt += Polygon({a, b, {b.x, bottom(b.y), z}, {a.x, bottom(a.y), z}}, Axis::Forward, paint);
        }
    return skirt;
}

Model Capping(Vec3 from, Vec3 to, Paint paint) {
    return Rod(from, to, RidgeRadius, 6, paint).Without([](Vec3, Vec3 normal) { return normal.y < -0.75f; });
}

/// The forward right quarter of a square. Whatever belongs to an edge is made for the forward one only; the right
/// edge gets its share from the quarter's mirror image.
struct Quarter {
    RoofEdge front, side;
    float cornerRise;
    float half;
    const RoofStyle& style;

    Quarter Flipped() const { return {side, front, cornerRise, half, style}; }
    float Reach(RoofEdge edge) const { return half + (IsOpen(edge) ? style.Overhang() : 0); }
    /// Above zero the diagonal is a hip, below zero a valley.
    float Fold() const { return cornerRise - Rise(front) - Rise(side); }

    float DepthAt(Vec3 at) const {
        // Past the diagonal the quarter is swapped with its mirror image, once at most. Both
        // halves give half + cornerRise * t on the diagonal, so the surface has no gap there.
        if (at.x > at.z) return Flipped().DepthAt({at.z, 0, at.x});
        // With half = 1.5, an eave in front and a low corner, the point x = 0.5, z = 1 lies 1.5 -
        // 1 = 0.5 deep. A raised corner or a wall reaches 3, twice the half.
        return half + Rise(front) * at.z + (cornerRise - Rise(front)) * at.x;
    }
    Vec3 OnTiles(Vec3 at) const { return {at.x, style.HeightAt(DepthAt(at)), at.z}; }

    Model Tiles() const {
        Model flat = Patch(RectOutline({0, 0}, {Reach(side), Reach(front)}), style.tiles);
        // Cut along the diagonal, since a face can't bend across its middle.
        if (Fold() != 0) flat = flat.Cut({}, {1, 0, -1}) + flat.Cut({}, {-1, 0, 1});
        // For now y holds the depth, not the height, so that level cuts fall on the bends of the
        // pitch. The last step puts in the heights.
        Model bands, rest = flat.Warped([&](Vec3 at) { return Vec3(at.x, DepthAt(at), at.z); });
        for (std::size_t i = 1; i < style.pitch.size(); ++i) {
            const Vec3 bend(0, style.pitch[i].x, 0);
            bands += rest.Cut(bend, Axis::Up);
            // What lies deeper than the last point of the pitch is dropped, so the pitch of a
            // style must reach as deep as its plans do.
            rest = rest.Cut(bend, Axis::Down);
        }
        return bands.Warped([&](Vec3 at) { return OnTiles(at); });
    }

    Model Hip() const {
        if (Fold() <= 0) return {};
        const float length = std::min(Reach(front), Reach(side));
        std::vector<float> stops{0, length};
        // Where the diagonal crosses a bend: for half = 1.5, a low corner and a bend at 0.6, t =
        // 0.9. Stops next to an end are skipped, as they would give slivers.
        for (Vec2 bend : style.pitch)
            if (const float t = (bend.x - half) * cornerRise; t > 0.01f && t < length - 0.01f) stops.push_back(t);
        std::ranges::sort(stops);
        Model hip;
        for (std::size_t i = 1; i < stops.size(); ++i)
            hip += Capping(OnTiles(Vec3(stops[i - 1])), OnTiles(Vec3(stops[i])), style.ridge);
        return hip;
    }

    Model TileEdge() const { return Skirt(Tiles(), Reach(front), DownBy(TileThickness), style.ridge); }

    Model Overhang() const {
        // Only the part beyond the wall. Its lowered copy is turned inside out to be seen from
        // below.
        const Model boards = Tiles().Cut({0, 0, half}, Axis::Back).At({0, -TileThickness, 0});
        return TileEdge() + Skirt(boards, Reach(front), DownBy(BoardDepth), style.trim) +
               boards.At({0, -BoardDepth, 0}).InsideOut().Painted(style.trim.Shaded(0.8f));
    }

    Model Wall() const {
        // Cut at the wall line both ways: in front so that Skirt finds edges at `half`, at the
        // side so that the wall does not run on under the overhang.
        const Model indoors = Tiles().Cut({half, 0, 0}, Axis::Right).Cut({0, 0, half}, Axis::Forward);
        const Paint paint = front == RoofEdge::Eave ? style.trim : style.walls;
        return Skirt(indoors.At({0, -TileThickness, 0}), half, DownToFloor, paint);
    }

    Model Framing() const {
        const auto timber = [&](Vec2 from, Vec2 to) {
            return Slab({from, half}, {to, half + 0.06f}, style.trim).Open(Axis::Back);
        };
        Model framing = timber({0, 0}, {half, FramingWidth});
        // For half = 1.5 this gives one post, at 0.55; the mirrored edge of the next quarter adds
        // its twin. Hipped styles have only the beam.
        for (float x = 0.55f; x < half - 0.4f && !style.hipped; x += 0.85f) {
            const float top = OnTiles({x, 0, half}).y - TileThickness - 0.06f;
            framing += timber({x - FramingWidth / 2, FramingWidth}, {x + FramingWidth / 2, top}).Open(Axis::Down);
        }
        return framing;
    }

    Model FrontEdge() const {
        if (front == RoofEdge::Gable) return Overhang() + Wall() + Framing();
        if (front == RoofEdge::Eave) return Overhang() + Wall();
        // A lean-to may stand higher than the roof that it joins.
        return front == RoofEdge::Joined && cornerRise > 0 ? TileEdge() + Wall() : Model();
    }

    Model WeatheredTiles() const { return Tiles().Gradient(0, 0.88f, 3, 1.14f); }
    // Mirroring across the diagonal swaps x and z, which brings the flipped quarter's front edge
    // to the right side.
    Model Build() const { return WeatheredTiles() + Hip() + FrontEdge() + Flipped().FrontEdge().Mirrored({1, 0, -1}); }
};

Model Ridge(const RoofPlan& plan, int edge, const RoofStyle& style) {
    // A ridge needs a level edge with low corners on both sides of it; (edge + 3) % 4 is the
    // corner before the edge.
    if (Rise(plan.edges[edge]) != 0 || plan.raised[edge] || plan.raised[(edge + 3) % 4]) return {};
    const float top = style.HeightAt(plan.halfWidth);
    const float length = plan.halfWidth + (IsOpen(plan.edges[edge]) ? style.Overhang() + 0.05f : 0);
    return Capping({0, top, 0}, {0, top, length}, style.ridge);
}

}  // namespace

Model RoofShell(const RoofPlan& plan, const RoofStyle& style) {
    Model shell;
    for (int i = 0; i < 4; ++i) {
        const Quarter quarter{plan.edges[i], plan.edges[(i + 1) % 4], plan.raised[i] ? 1.f : -1.f, plan.halfWidth,
                              style};
        // Edge i was built facing forward, so i quarter turns bring it to its own side.
        shell += (quarter.Build() + Ridge(plan, i, style)).Turned(90.f * i);
    }
    return shell;
}

}  // namespace hamletry
