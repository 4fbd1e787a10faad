/*
 * Builds a winding stair from pieces that each fill one slot and turn 45 degrees round a shared
 * newel. A `Sweep` holds the geometry of one slot, and steps, banister, posts and ramp all ask it
 * for their points, so they stay aligned. Corner and side slots alternate: a corner and the side
 * after it lie on one level and climb one slot between them. `Wind` and `Platform` bundle each
 * model with the surface to walk on and a point on that surface.
 */
#include "content/links/stair_models.h"

#include "content/kit/kit.h"
#include "content/links/timberwork.h"

namespace hamletry::StairModels {
namespace {

using namespace Timberwork;

constexpr float NewelRadius = 0.24f, WalkRadius = 0.82f, RailRadius = 1.27f, OuterRadius = 1.36f;
constexpr int Treads = 3;
// Three treads of 15 degrees make the 45 of a slot, so eight slots go once round the newel.
constexpr float TreadAngle = 45.f / Treads, TreadDepth = 0.3f;
constexpr float Rise = 0.5f / Treads;
/// A flight that starts on the ground is steeper at first, so that its last slot is level with the top.
constexpr float FootRise = (1 + 2 * Rise) / (2 * Treads);
/// A little above the coping, which overhangs into the slot.
constexpr float LandingHeight = 1.03f;
constexpr float LandingFront = 0.52f;
/// The post by the top stands on the landing, clear of the gate post of a fenced top.
const Vec3 frontLeft{-0.36f, LandingHeight, 0.44f}, frontRight{0.68f, LandingHeight, 0.44f};

constexpr Paint TreadStone = Palette::Coping.With(Brush::Rock);

/// The treads of one slot.
struct Sweep {
    // Measured from the slot's own origin. It lies outside the slot, in the middle of a
    // neighbouring one.
    Vec3 newel;
    float startAngle;  ///< Clockwise from the newel's left.
    // The height of the first tread's top above the slot's floor, and the step from one tread to
    // the next.
    float firstTread, rise;

    /// The point `treads` along the slot, `radius` from the newel, on the slot's floor.
    Vec3 Plan(float treads, float radius) const {
        return newel + Yaw(startAngle + treads * TreadAngle) * Axis::Left * radius;
    }
    /// The same point on the slope through the middles of the treads.
    Vec3 Slope(float treads, float radius) const {
        // The half tread makes the slope touch each tread's top at its middle: at `treads` = 1.5
        // it equals `Top(1)`.
        return Plan(treads, radius) + Axis::Up * (firstTread + (treads - 0.5f) * rise);
    }
    float Top(int tread) const { return firstTread + tread * rise; }
};

// Corner treads lie at 0.5, 0.67 and 0.83, and the side goes on at 1, 1.17 and 1.33. The next
// corner, one slot up, starts at 1.5. Where corner and side meet, both slopes are at 0.917, so the
// ramp has no step.
const Sweep cornerSweep{{1, 0, 1}, -67.5f, 0.5f, Rise}, sideSweep{{1, 0, 0}, -22.5f, 1, Rise};
// With a rise of 0.222 the foot's corner treads lie at 0.22, 0.44 and 0.67, and its side treads at
// 0.89, 1.11 and 1.33. The last one equals that of an ordinary side, so the same pieces can
// follow. These two copy from the sweeps above and must stay below them.
const Sweep footCornerSweep{cornerSweep.newel, cornerSweep.startAngle, FootRise, FootRise};
const Sweep footSideSweep{sideSweep.newel, sideSweep.startAngle, (Treads + 1) * FootRise, FootRise};

Vec2 InPlan(Vec3 point) { return {point.x, point.z}; }

Outline Wedge(const Sweep& sweep, float from, float to, float radius) {
    return {InPlan(sweep.newel), InPlan(sweep.Plan(from, radius)), InPlan(sweep.Plan(to, radius))};
}

/// Pale slabs with a nosing, on blocks of quay stone.
Model Steps(const Sweep& sweep, bool grounded) {
    Model steps;
    for (int i = 0; i < Treads; ++i) {
        const float top = sweep.Top(i), slab = top - 0.07f;
        const Paint stone = TreadStone.Shaded(i % 2 ? 1.f : 1.05f);
        // The slab starts 0.14 of a tread early and reaches 0.04 further out, which forms the
        // nosing over the tread below.
        steps += Prism(Wedge(sweep, i - 0.14f, i + 1, OuterRadius + 0.04f), slab, top, stone);
        // A hanging block reaches 0.3 below its tread's top. That is more than the rise of 0.167,
        // so neighbouring blocks overlap and leave no gap.
        steps += Prism(Wedge(sweep, i, i + 1, OuterRadius), grounded ? 0 : top - TreadDepth, slab,
                       grounded ? Palette::QuayStone : Palette::Rock.Shaded(1.08f))
                     .Open(Axis::Up);
    }
    return steps;
}

Model Banister(const Sweep& sweep) {
    Model banister;
    for (int i = 0; i < Treads; ++i)
        banister += Handrail(sweep.Slope(i - 0.04f, RailRadius), sweep.Slope(i + 1.04f, RailRadius)) +
                    Baluster(sweep.Slope(i + 0.5f, RailRadius));
    return banister;
}

Model Ramp(const Sweep& sweep) {
    // The ramp is wider than the treads, which end at 1.4, so feet near the edge still find a
    // surface.
    constexpr float Inner = 0.1f, Outer = 1.6f;
    Model ramp;
    for (int i = 0; i < Treads; ++i)
        ramp += Polygon(
            {sweep.Slope(i, Inner), sweep.Slope(i, Outer), sweep.Slope(i + 1, Outer), sweep.Slope(i + 1, Inner)},
            Axis::Up, {});
    return ramp;
}

// Corner pieces have no shaft. The side on the same level shares their newel and brings one slot's
// length of it.
Model NewelShaft(float height) {
    return Cylinder(NewelRadius, height, 8, Palette::TowerStone).Open(Axis::Up).Open(Axis::Down).At(sideSweep.newel);
}

Model NewelHead(float height) {
    const Outline profile{{NewelRadius, 0}, {0.32f, 0.06f}, {0.32f, 0.15f}, {0.1f, 0.24f}, {0.09f, 0.3f}};
    const Model lantern = PostLantern().Scaled(1.2f).At({0, profile.back().y, 0});
    return (Lathe(profile, 8, Palette::PaleStone) + lantern).At(sideSweep.newel + Axis::Up * height);
}

Model EndPost(const Sweep& sweep, float treads, float foot) {
    // The height makes up for `foot`, so the post ends 0.12 above the rail's height wherever it
    // starts.
    const float height = sweep.Slope(treads, RailRadius).y + RailHeight + 0.12f - foot;
    return CappedPost(0.14f, height).At(sweep.Plan(treads, RailRadius) + Axis::Up * foot);
}

Winder Wind(const Sweep& sweep, Model model) {
    // The last value is the middle of the slot's slope, at the radius where people walk.
    return {std::move(model), Ramp(sweep), sweep.Slope(Treads / 2.f, WalkRadius)};
}

Winder Platform(const Outline& plan) {
    constexpr float Underside = LandingHeight - 0.11f;
    const Model support = Prism(plan, 1 - TreadDepth, Underside, Palette::Rock.Shaded(1.08f)).Open(Axis::Up);
    // The support is scaled about the slot's origin, not the plan's middle. In a long landing both
    // supports thus meet at z = 0.494, just behind the joint of the slabs at 0.52.
    return {Prism(plan, Underside, LandingHeight, TreadStone.Shaded(1.05f)) + support.Scaled({0.94f, 1, 0.95f}),
            Patch(plan, {}).At({0, LandingHeight, 0}),
            {0.1f, LandingHeight, -0.02f}};
}

Model LandingPost(Vec3 foot) { return CappedPost(0.14f, RailHeight + 0.12f).At(foot); }

}  // namespace

Winder FootCorner() {
    constexpr float PlinthHeight = 0.13f;
    const Outline plinth{{0.62f, 0.5f}, {-0.46f, 0.5f}, {-0.46f, -0.2f}, {-0.2f, -0.46f}, {0.62f, -0.46f}};
    Winder winder = Wind(footCornerSweep, Steps(footCornerSweep, true) + Prism(plinth, 0, PlinthHeight, TreadStone));
    // The ramp starts at 0.11, just below the plinth's top at 0.13, so the plinth needs a surface
    // of its own to lead onto it.
    winder.ramp += Patch(plinth, {}).At({0, PlinthHeight, 0});
    return winder;
}

Winder FootSide() {
    const Model base = Lathe({{0.34f, 0}, {0.34f, 0.3f}, {NewelRadius, 0.42f}}, 8, Palette::PaleStone);
    return Wind(footSideSweep, Steps(footSideSweep, true) + Banister(footSideSweep) + NewelShaft(1) +
                                   base.At(sideSweep.newel) + EndPost(footSideSweep, 0, footCornerSweep.Top(2)));
}

Winder Corner() { return Wind(cornerSweep, Steps(cornerSweep, false) + Banister(cornerSweep)); }

Winder Side() { return Wind(sideSweep, Steps(sideSweep, false) + Banister(sideSweep) + NewelShaft(1)); }

// Has no banister, since people leave across its outer edge. The sill fills the space between the
// treads and that edge, and a post stands at either end of the gap.
Winder SideWithExit() {
    const Model sill = Slab({-0.5f, 0.82f, -0.5f}, {-0.1f, LandingHeight, 0.5f}, TreadStone);
    const Model posts = EndPost(sideSweep, 0, 0.9f) + EndPost(sideSweep, Treads, 1.2f);
    return Wind(sideSweep, Steps(sideSweep, false) + sill + posts + NewelShaft(1));
}

Winder Landing(bool openLeft, bool openForward) {
    constexpr float NewelHeight = 1.8f;
    // The same 0.14 as in `Steps`, so the landing's back edge follows the nosing of the tread it
    // replaces.
    const Vec2 newel = InPlan(sideSweep.newel), entry = InPlan(sideSweep.Plan(-0.14f, 1.64f));
    const Outline plan{newel, entry, {entry.x, LandingFront}, {0.75f, LandingFront}, {newel.x + 0.05f, 0.2f}};
    Winder landing = Platform(plan);
    landing.model += NewelShaft(NewelHeight) + NewelHead(NewelHeight) + EndPost(sideSweep, 0, 0.9f) +
                     LandingPost(frontLeft) + LandingPost(frontRight) +
                     Handrail(frontRight, sideSweep.newel + Axis::Up * LandingHeight);
    // Of the 0.55, the head's profile takes 0.3 and the lantern the rest. A change to `NewelHead`
    // moves the lantern but not this point.
    landing.flame = sideSweep.newel + Axis::Up * (NewelHeight + 0.55f);
    if (!openForward) landing.model += Balustrade(frontLeft, frontRight, 4);
    if (!openLeft) landing.model += Balustrade(frontLeft, sideSweep.Plan(0, RailRadius) + Axis::Up * LandingHeight, 3);
    return landing;
}

Winder LongLanding() {
    const Vec3 farLeft = frontLeft + Axis::Forward, farRight = frontRight + Axis::Forward;
    const Winder extension = Platform(RectOutline({-0.52f, LandingFront}, {0.75f, LandingFront + 1}));
    // Open in front, where the extension joins on. The extension has no rail on its left, and just
    // its model and ramp are used; the point to walk to and the flame remain the landing's.
    Winder landing = Landing(false, true);
    landing.model += extension.model + LandingPost(farLeft) + LandingPost(farRight) + Balustrade(farLeft, farRight, 4) +
                     Balustrade(frontRight, farRight, 3);
    landing.ramp += extension.ramp;
    return landing;
}

}  // namespace hamletry::StairModels
