/*
 * Assembles the looks of the terracotta and slate roofs from a shell, windows, dormers, chimneys
 * and ornaments. RidgePlan turns the joined sides into a kind of edge for each side, and the other
 * helpers read that plan to decide where their parts go. Heights come from the style's pitch,
 * measured inwards from the wall, so parts follow the slope when the pitch changes. Sides are
 * numbered forward, right, back, left, and a part modelled on the forward side reaches side i by a
 * turn of 90 degrees times i.
 */
#include "content/roofs/roof_models.h"

#include <algorithm>

#include "content/kit/palette.h"
#include "content/roofs/roof_ornaments.h"

namespace hamletry {
namespace {

// Half the width of a roof one voxel wide, and of one two voxels wide. Helpers compare against
// NarrowHalf exactly, so pass these constants and not a computed width.
constexpr float NarrowHalf = 1.5f, WideHalf = 3;
using Sides = std::array<bool, 4>;

/// A ridge that does not turn a corner runs on to the opposite side, and a lone one runs along z.
RoofPlan RidgePlan(Sides joined, float halfWidth, const RoofStyle& style) {
    const auto count = std::ranges::count(joined, true);
    RoofPlan plan{.halfWidth = halfWidth};
    for (int i = 0; i < 4; ++i) {
        // With one or three sides joined, the side opposite a joined one ends the ridge: joined
        // only at the back, a roof gets its gable in front. With two, no side does, so a corner
        // has eaves on both its open sides. A hipped style turns the gables into eaves.
        const bool ridgeEnd = count == 0 ? i % 2 == 0 : count != 2 && joined[(i + 2) % 4];
        plan.edges[i] = joined[i] ? RoofEdge::Joined : ridgeEnd && !style.hipped ? RoofEdge::Gable : RoofEdge::Eave;
    }
    return plan;
}

Model GableWindow(float halfWidth, const RoofStyle& style) {
    if (halfWidth == NarrowHalf) return Oculus(0.22f, style.trim).At({0, 0.75f, halfWidth});
    const Model collar = Slab({-1.05f, 1.45f, 0}, {1.05f, 1.59f, 0.075f}, style.trim).Open(Axis::Back);
    return (AtticWindow({0.62f, 0.9f}, style.trim).At({0, 0.36f, 0}) + collar).At({0, 0, halfWidth});
}

Model RidgedRoof(const RoofPlan& plan, const RoofStyle& style) {
    Model roof = RoofShell(plan, style);
    for (int i = 0; i < 4; ++i)
        if (plan.edges[i] == RoofEdge::Gable) roof += GableWindow(plan.halfWidth, style).Turned(90.f * i);
    return roof;
}

/// On the forward slope.
Model SlopeDormer(float halfWidth, const RoofStyle& style) {
    // The dormer stands 0.35 in from the wall and sinks 0.04 into the tiles, so that no gap shows
    // under it.
    const float depth = 0.35f, scale = halfWidth == NarrowHalf ? 0.72f : 1.08f;
    return Dormer(style).Scaled(scale).At({0, style.HeightAt(depth) - 0.04f, halfWidth - depth});
}

/// Rises a little above a ridge of this half width.
Model RidgeChimney(Vec2 place, int pots, float halfWidth, const RoofStyle& style) {
    // The distance from the middle is at least the distance from a ridge along either axis, so the
    // foot lies under the slope whichever way the ridge runs. The extra 0.5 leaves room for the
    // chimney's own breadth. At {0.55, -0.6} on a narrow roof the depth is 1.5 - 0.81 - 0.5 =
    // 0.19.
    const float foot = style.HeightAt(halfWidth - glm::length(place) - 0.5f) - 0.1f;
    return Chimney(style.HeightAt(halfWidth) + 0.4f - foot, pots, style.chimney).At({place.x, foot, place.y});
}

Model Crown(float halfWidth, const RoofStyle& style, const Model& ornament) {
    return ornament.At({0, style.HeightAt(halfWidth), 0});
}

Model DormersOnEaves(const RoofPlan& plan, const RoofStyle& style) {
    Model dormers;
    for (int i = 0; i < 4; ++i)
        if (plan.edges[i] == RoofEdge::Eave) dormers += SlopeDormer(plan.halfWidth, style).Turned(90.f * i);
    return dormers;
}

/// Hips need something to cover the point where they meet.
Model Apex(const RoofPlan& plan, const RoofStyle& style) {
    // Two neighbouring eaves mean a hip between them. One finial is enough however many hips meet,
    // so the first pair found returns.
    for (int i = 0; i < 4; ++i)
        if (plan.edges[i] == RoofEdge::Eave && plan.edges[(i + 1) % 4] == RoofEdge::Eave)
            return Crown(plan.halfWidth, style, Finial(style.ridge));
    return {};
}

/// The forward half of a wide square, centred on the origin.
Model ForwardHalf(const Model& square) { return square.Cut({}, Axis::Back).At({0, 0, -NarrowHalf}); }

}  // namespace

Looks EitherWay(Looks looks) {
    // The count is taken first, because the list grows inside the loop: three looks become six.
    for (std::size_t i = 0, count = looks.size(); i < count; ++i) looks.push_back(looks[i].Turned(90));
    return looks;
}

const RoofFamily& TerracottaRoofs() {
    static const RoofFamily family = [] {
        RoofStyle narrow{.pitch = {{-0.4f, 0.1f}, {0.3f, 0.5f}, {1.5f, 1.78f}, {3, 2.8f}},
                         .tiles = Palette::Terracotta,
                         .ridge = Color::Hex(0xDD7A52),
                         .trim = Palette::Timber,
                         .walls = Palette::Plaster,
                         .chimney = Palette::Brick};
        RoofStyle wide = narrow;
        // Gentler than the narrow pitch, whose main slope of about 1.07 would climb to 3.38 at
        // depth 3 instead of 2.86.
        wide.pitch = {{-0.48f, 0.06f}, {0.3f, 0.46f}, {3, 2.86f}};
        return RoofFamily{narrow, wide};
    }();
    return family;
}

const RoofFamily& SlateRoofs() {
    static const RoofFamily family = [] {
        RoofStyle narrow{.pitch = {{-0.34f, 0.17f}, {0.2f, 0.42f}, {1.5f, 1.9f}, {3, 2.75f}},
                         .tiles = Palette::Slate,
                         .ridge = Color::Hex(0x8797A6),
                         .trim = Palette::PaleStone,
                         .walls = Palette::Brick,
                         .chimney = Palette::Brick,
                         .hipped = true};
        RoofStyle mansard = narrow;
        // Steep up to depth 1.15, rising about 1.66 per unit, then nearly flat at 0.43.
        mansard.pitch = {{-0.36f, 0.16f}, {0.2f, 0.42f}, {1.15f, 2}, {3, 2.8f}};
        return RoofFamily{narrow, mansard};
    }();
    return family;
}

Looks SingleRoofLooks(Sides joined, const RoofStyle& style) {
    const RoofPlan plan = RidgePlan(joined, NarrowHalf, style);
    const Model roof = RidgedRoof(plan, style) + Apex(plan, style);
    const Model withChimney = roof + RidgeChimney({0.55f, -0.6f}, 1, NarrowHalf, style);
    // Only a roof with no joined side may be turned, since a turn would move the joints away from
    // the neighbours.
    if (std::ranges::count(joined, true) == 0)
        return EitherWay({withChimney, withChimney + DormersOnEaves(plan, style)});
    return {roof, withChimney, roof + DormersOnEaves(plan, style)};
}

Looks LeanToLooks(const RoofPlan& plan, const RoofStyle& style) {
    const Model roof = RoofShell(plan, style);
    // With a single eave there is one clear slope for a dormer; otherwise the roof stays plain.
    if (std::ranges::count(plan.edges, RoofEdge::Eave) != 1) return {roof};
    return {roof, roof + DormersOnEaves(plan, style)};
}

Looks JunctionLooks(Sides joined, const RoofStyle& style) {
    const RoofPlan plan = RidgePlan(joined, WideHalf, style);
    const Model roof = RidgedRoof(plan, style) + DormersOnEaves(plan, style);
    const Model turret = Crown(WideHalf, style, Cupola(Palette::Whitewash, Palette::Copper).At({0, -0.25f, 0}));
    const Model homely = roof + Apex(plan, style) + RidgeChimney({0.9f, -1.3f}, 2, WideHalf, style);
    const auto arms = std::ranges::count(joined, true);
    // Four arms leave no outer side and get the turret alone, and two arms get the homely look
    // alone. A roof without arms can also be mirrored and turned, which makes six looks.
    if (arms == 4) return {roof + turret};
    if (arms == 2) return {homely};
    return arms == 0 ? EitherWay({homely, homely.Mirrored(), roof + turret}) : Looks{homely, roof + turret};
}

Looks MidLooks(const RoofStyle& style) {
    // Modelled as a whole square and then halved: the part from z 0 to 3 moves to -1.5 to 1.5.
    const Model roof = ForwardHalf(RoofShell(RidgePlan({true, false, true, false}, WideHalf, style), style));
    const Model dormered = roof + SlopeDormer(WideHalf, style).Turned(90).Paired();
    // The dormered look is listed twice, so a choice that gives each entry an equal share, as
    // WardrobeOf does, takes it for half of the range.
    return {dormered, dormered, dormered + RidgeChimney({0, 0}, 3, WideHalf, style).Turned(90), roof};
}

Looks EndLooks(const RoofStyle& style) {
    const RoofPlan plan = RidgePlan({false, false, true, false}, WideHalf, style);
    // A hipped end has no gable and so no window, and gets a dormer on its forward slope instead.
    const Model dormer = style.hipped ? SlopeDormer(WideHalf, style) : Model();
    // The finial stands on the plane of the cut and would be sliced in two, so it is added
    // afterwards with the same shift.
    const Model roof = ForwardHalf(RidgedRoof(plan, style)) + (Apex(plan, style) + dormer).At({0, 0, -NarrowHalf});
    const Model chimney = RidgeChimney({0.95f, -0.4f}, 2, WideHalf, style);
    return {roof + chimney, roof + chimney.Mirrored(), roof};
}

}  // namespace hamletry
