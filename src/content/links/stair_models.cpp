#include "content/links/stair_models.h"

#include "content/kit/kit.h"
#include "content/links/timberwork.h"

namespace hamletry::StairModels {
namespace {

using namespace Timberwork;

constexpr float NewelRadius = 0.24f, WalkRadius = 0.82f, RailRadius = 1.27f, OuterRadius = 1.36f;
constexpr int Treads = 3;
constexpr float TreadAngle = 45.f / Treads, TreadDepth = 0.3f;
constexpr float Rise = 0.5f / Treads;
/// A flight that starts on the ground is steeper at first, so that its last slot is level with the top.
constexpr float FootRise = (1 + 2 * Rise) / (2 * Treads);
/// A little above the coping, which overhangs into the slot.
constexpr float LandingHeight = 1.03f;

/// The treads of one slot.
struct Sweep {
    Vec3 newel;
    float startAngle;  ///< Clockwise from the newel's left.
    float firstTread, rise;

    /// The point `treads` along the slot, `radius` from the newel, on the slot's floor.
    Vec3 Plan(float treads, float radius) const {
        return newel + Yaw(startAngle + treads * TreadAngle) * Axis::Left * radius;
    }
    /// The same point on the slope through the middles of the treads.
    Vec3 Slope(float treads, float radius) const {
        return Plan(treads, radius) + Axis::Up * (firstTread + (treads - 0.5f) * rise);
    }
    float Top(int tread) const { return firstTread + tread * rise; }
};

const Sweep cornerSweep{{1, 0, 1}, -67.5f, 0.5f, Rise}, sideSweep{{1, 0, 0}, -22.5f, 1, Rise};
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
        const Paint stone = Palette::Coping.Shaded(i % 2 ? 1.f : 1.05f);
        steps += Prism(Wedge(sweep, i - 0.14f, i + 1, OuterRadius + 0.04f), slab, top, stone);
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
    constexpr float Inner = 0.1f, Outer = 1.6f;
    Model ramp;
    for (int i = 0; i < Treads; ++i)
        ramp += Polygon(
            {sweep.Slope(i, Inner), sweep.Slope(i, Outer), sweep.Slope(i + 1, Outer), sweep.Slope(i + 1, Inner)},
            Axis::Up, {});
    return ramp;
}

Model NewelShaft(float height) {
    return Cylinder(NewelRadius, height, 8, Palette::TowerStone).Open(Axis::Up).Open(Axis::Down).At(sideSweep.newel);
}

Model NewelHead(float height) {
    const Outline profile{{NewelRadius, 0}, {0.32f, 0.06f}, {0.32f, 0.15f}, {0.1f, 0.24f}, {0.09f, 0.3f}};
    const Model ball = Blob(Vec3(0.17f), Palette::PaleStone, 0).At({0, 0.43f, 0});
    return (Lathe(profile, 8, Palette::PaleStone) + ball).At(sideSweep.newel + Axis::Up * height);
}

Model EndPost(const Sweep& sweep, float treads, float foot) {
    const float height = sweep.Slope(treads, RailRadius).y + RailHeight + 0.12f - foot;
    return CappedPost(0.14f, height).At(sweep.Plan(treads, RailRadius) + Axis::Up * foot);
}

Winder Wind(const Sweep& sweep, Model model) {
    return {std::move(model), Ramp(sweep), sweep.Slope(Treads / 2.f, WalkRadius)};
}

}  // namespace

Winder FootCorner() {
    constexpr float PlinthHeight = 0.13f;
    const Outline plinth{{0.62f, 0.5f}, {-0.46f, 0.5f}, {-0.46f, -0.2f}, {-0.2f, -0.46f}, {0.62f, -0.46f}};
    Winder winder =
        Wind(footCornerSweep, Steps(footCornerSweep, true) + Prism(plinth, 0, PlinthHeight, Palette::Coping));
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

Winder SideWithExit() {
    const Model sill = Slab({-0.5f, 0.82f, -0.5f}, {-0.1f, LandingHeight, 0.5f}, Palette::Coping);
    const Model posts = EndPost(sideSweep, 0, 0.9f) + EndPost(sideSweep, Treads, 1.2f);
    return Wind(sideSweep, Steps(sideSweep, false) + sill + posts + NewelShaft(1));
}

Winder Landing(bool openLeft, bool openForward) {
    constexpr float Front = 0.52f, RailLine = 0.44f, NewelHeight = 1.8f;
    const Vec2 newel = InPlan(sideSweep.newel), entry = InPlan(sideSweep.Plan(-0.14f, 1.64f));
    const Outline plan{newel, entry, {entry.x, Front}, {0.75f, Front}, {newel.x + 0.05f, 0.2f}};
    const Vec3 corner{-RailLine, LandingHeight, RailLine};
    const Model post = CappedPost(0.14f, RailHeight + 0.12f);

    Model model =
        Prism(plan, 0.92f, LandingHeight, Palette::Coping.Shaded(1.05f)) +
        Prism(plan, 1 - TreadDepth, 0.92f, Palette::Rock.Shaded(1.08f)).Open(Axis::Up).Scaled({0.94f, 1, 0.9f}) +
        NewelShaft(NewelHeight) + NewelHead(NewelHeight) + EndPost(sideSweep, 0, 0.9f) + post.At(corner);
    const Vec3 bend{0.68f, LandingHeight, RailLine};
    model += post.At(bend) + Handrail(bend, sideSweep.newel + Axis::Up * LandingHeight);
    if (!openForward) model += Balustrade(corner, bend, 4);
    if (!openLeft) model += Balustrade(corner, sideSweep.Plan(0, RailRadius) + Axis::Up * LandingHeight, 3);
    return {model, Patch(plan, {}).At({0, LandingHeight, 0}), {0.1f, LandingHeight, -0.02f}};
}

}  // namespace hamletry::StairModels
