/*
 * Builds the meshes for long bridges, for mini bridges and for the markers that are clicked to
 * place them. `Span` sums planking, girders, two sides and an end, all modelled with the deck's
 * upper face at height 0, and then lifts the sum by `DeckHeight`. A left side is the right one
 * mirrored, so side parts are modelled once, at positive x. The planks, rails and walking surface
 * of a hump take their heights from `HumpHeight`, which keeps them together when the curve
 * changes.
 */
#include "content/links/bridge_models.h"

#include "content/kit/kit.h"
#include "content/links/timberwork.h"

namespace hamletry::BridgeModels {
namespace {

using namespace Timberwork;

constexpr float RailX = 0.53f;

/// The parts below are modelled round the deck's upper face.
Model Girders() {
    const Model girder = Slab({0.3f, -0.3f, -0.5f}, {0.46f, -0.08f, 0.5f}, Palette::Timber.Shaded(1.25f));
    return girder.Paired() + Slab({-0.68f, -0.21f, -0.06f}, {0.68f, -0.09f, 0.06f}, Palette::Wood.Shaded(0.85f));
}

/// The braces of neighbouring slots join into a zigzag truss.
Model RightRail() {
    const Model post =
        Slab({RailX - 0.045f, -0.1f, -0.05f}, {RailX + 0.045f, RailHeight, 0.05f}, Palette::Wood.Shaded(0.85f));
    const Model brace = Beam({RailX, 0.02f, 0}, {RailX, RailHeight - 0.02f, 0.5f}, {0.05f, 0.06f}, Palette::Wood);
    return Handrail({RailX, 0, -0.5f}, {RailX, 0, 0.5f}) + post.Open(Axis::Up) + brace.Paired(Axis::Forward);
}

Model RightGatePosts() { return CappedPost(0.15f, 0.95f).At({RailX, -0.22f, 0.52f}).Paired(Axis::Forward); }

Model RightSide(bool open) { return open ? RightGatePosts() : RightRail(); }

Model EndPosts() { return CappedPost(0.2f, 1.15f).At({RailX, -0.3f, 0.38f}).Paired(); }

Model Struts() {
    const Model strut =
        Beam({0.38f, -1.15f, 0.52f}, {0.38f, -0.22f, -0.42f}, {0.13f, 0.14f}, Palette::Timber.Shaded(1.25f));
    const Model corbel = Slab({0.24f, -1.36f, 0.28f}, {0.52f, -1.1f, 0.56f}, Palette::Coping.With(Brush::Rock), 0.04f);
    return (strut + corbel).Paired();
}

Model End(Front front) {
    switch (front) {
        case Front::Span: return {};
        case Front::Landing:
            // `Span` lifts this lantern by `DeckHeight` afterwards, so that height is taken off
            // here along with the flame's own. The flame then ends up exactly at `LandingFlame`,
            // where the light is put.
            return EndPosts() + Struts() + PostLantern().At(LandingFlame - Axis::Up * (DeckHeight + FlameHeight));
        case Front::Hung:
            return EndPosts() + Slab({-0.7f, -0.36f, 0.44f}, {0.7f, -0.06f, 0.68f}, Palette::Timber, 0.03f);
        case Front::Broken: return EndPosts() + Balustrade({-RailX, 0, 0.38f}, {RailX, 0, 0.38f}, 3);
    }
    return {};
}

Vec3 OnHump(float x, float z) { return {x, HumpHeight(z), z}; }

constexpr int HumpPlanks = 4;

// Runs from -0.5 at plank 0 to 0.5 at plank 4 in steps of 0.25. The cast keeps the division from
// being done in integers.
float HumpPlankEdge(int plank) { return static_cast<float>(plank) / HumpPlanks - 0.5f; }

}  // namespace

Model Span(Front front, bool openLeft, bool openRight) {
    const Model sides = RightSide(openRight) + RightSide(openLeft).Mirrored();
    return (Planking(1.16f, 4, 3) + Girders() + sides + End(front)).At({0, DeckHeight, 0});
}

// A parabola that is level at z = 0.5, so two halves facing each other meet without a kink. It
// gives 0.06 at -0.5, 0.285 at 0 and 0.36 at 0.5.
float HumpHeight(float z) { return 0.36f - 0.3f * (0.5f - z) * (0.5f - z); }

Model HalfHump() {
    constexpr float X = 0.47f, PostZ = -0.38f;
    const auto bent = [](Vec3 at) { return at + Axis::Up * HumpHeight(at.z); };
    Model side = CappedPost(0.14f, RailHeight + 0.2f).At({X, 0, PostZ});
    for (int i = 0; i < HumpPlanks; ++i) {
        const Vec3 from = OnHump(X, HumpPlankEdge(i)), to = OnHump(X, HumpPlankEdge(i + 1));
        side += Beam(from, to, {0.09f, 0.2f}, Palette::Timber.Shaded(1.25f)).At({0, -0.06f, 0});
        if (i > 0) side += Baluster((from + to) / 2.f, RailHeight - 0.1f);
        // The first stretch starts at the post rather than at the slot's edge, and the post takes
        // the place of its baluster.
        side += Handrail(i > 0 ? from : OnHump(X, PostZ), to).At({0, -0.1f, 0});
    }
    return Planking(0.9f, HumpPlanks, 5).Warped(bent) + side.Paired();
}

Model HalfHumpRamp() {
    Model ramp;
    // Flat strips between the plank edges stand in for the curve; they lie at most about 0.005
    // below it.
    for (int i = 0; i < HumpPlanks; ++i) {
        const float from = HumpPlankEdge(i), to = HumpPlankEdge(i + 1);
        ramp += Polygon({OnHump(-0.5f, from), OnHump(-0.5f, to), OnHump(0.5f, to), OnHump(0.5f, from)}, {});
    }
    return ramp;
}

Model DirectionArrow() {
    const Outline plan{{-0.3f, 0}, {0.3f, 0},       {0.3f, 0.65f}, {0.68f, 0.65f},
                       {0, 1.45f}, {-0.68f, 0.65f}, {-0.3f, 0.65f}};
    return Prism(plan, 0, 0.22f, {});
}

Model HumpSign() { return Arch(0.9f, 0.5f, 0.28f, 0.8f, {}, 8).Turned(90); }

}  // namespace hamletry::BridgeModels
