/*
 * Composes three styles of fence from shared helpers: half posts, rails, a corner post and a gate,
 * to which each style adds its own filling of braces, balusters or pickets. The parts keep close
 * to one line just inside the slot's forward edge, and many faces that another part or the ground
 * covers are left out.
 */
#include "content/fences/fence_models.h"

#include "content/kit/palette.h"
#include "content/kit/shapes.h"

namespace hamletry {
namespace {

// Posts fill the depth from 0.34 to 0.5, and Line, at 0.42, is their middle.
constexpr float Edge = 0.5f, PostDepth = 0.16f, Line = Edge - PostDepth / 2;

// Each half is 0.08 wide and 0.16 deep, so two neighbours make a square post. Its top rises by
// 0.06 towards the slot's border and peaks there.
Model HalfPosts(float height, Paint paint) {
    const float inner = Edge - PostDepth / 2;
    const Outline side{{inner, 0}, {Edge, 0}, {Edge, height + 0.06f}, {inner, height}};
    return Extrusion(side, Edge - PostDepth, Edge, paint).Open(Axis::Down).Paired();
}

// The section gives the depth first, then the height. A rail spans the whole slot, so its open
// ends meet those of the next one.
Model Rail(float bottom, Vec2 section, Paint paint) {
    return Box({1, section.y, section.x}, paint)
        .Open(Axis::Left)
        .Open(Axis::Right)
        .Open(Axis::Down)
        .At({0, bottom, Line});
}

// Stands where the lines of both sides cross, and at 0.88 overtops the half posts, which end at
// 0.78 or lower.
Model CornerPost(Paint paint) {
    return Lathe({{0.105f, 0}, {0.105f, 0.8f}, {0, 0.88f}}, 4, paint).Open(Axis::Down).At({Line, 0, Line});
}

/// Tall posts with knobs, and two leaves that stand ajar for whoever comes through.
Model Gate(Paint posts, Paint leaves) {
    const Model post = Lathe({{0.1f, 0}, {0.1f, 0.8f}, {0.04f, 0.86f}, {0.09f, 0.94f}, {0, 1.05f}}, 4, posts);
    // Drawn from x = 0 outwards, so that turning it swings it about its hinge.
    const Model leaf = Extrusion({{0, 0.14f}, {0.36f, 0.14f}, {0.36f, 0.7f}, {0.18f, 0.66f}, {0, 0.56f}}, -0.02f, 0.02f,
                                 leaves.With(Brush::Boards));
    return (post.Open(Axis::Down).At({Edge - 0.03f, 0, Line}) + leaf.Turned(100).At({Edge - 0.08f, 0, Line - 0.08f}))
        .Paired();
}

}  // namespace

FenceParts TimberFence() {
    const Model brace = Beam({-0.44f, 0.16f, Line}, {0.44f, 0.56f, Line}, {0.05f, 0.07f}, Palette::PaleWood);
    // The second brace lies 0.012 further back, or the two would flicker where they cross in one
    // plane. The faces dropped are the ends, hidden in the posts, and the undersides.
    const Model cross = (brace + brace.Mirrored().At({0, 0, -0.012f})).Without([](Vec3 center, Vec3 normal) {
        return std::abs(center.x) > 0.4f || normal.y < -0.5f;
    });
    return {.railing = HalfPosts(0.72f, Palette::Timber) + Rail(0.56f, {0.12f, 0.09f}, Palette::PaleWood) +
                       Rail(0.1f, {0.09f, 0.07f}, Palette::PaleWood) + cross,
            .gate = Gate(Palette::Timber, Palette::Green),
            .cornerPost = CornerPost(Palette::Timber)};
}

FenceParts Balustrade() {
    // Reaches from the top of the lower rail at 0.1 to just inside the upper one, which starts at
    // 0.55, so the rails cover its open ends.
    const Model baluster =
        Lathe({{0.03f, 0.1f}, {0.065f, 0.24f}, {0.03f, 0.56f}}, 4, Palette::PaleStone).Open(Axis::Up).Open(Axis::Down);
    return {.railing = HalfPosts(0.7f, Palette::PaleStone) + Rail(0.55f, {0.14f, 0.1f}, Palette::PaleStone) +
                       Rail(0, {0.14f, 0.1f}, Palette::PaleStone) +
                       baluster.Repeated(3, {0.24f, 0, 0}).At({-0.24f, 0, Line}),
            .gate = Gate(Palette::PaleStone, Palette::Blue.Shaded(0.85f)),
            .cornerPost = CornerPost(Palette::PaleStone)};
}

FenceParts PicketFence() {
    // A flat panel, hence two-sided below. It stands 0.045 outside the line, clear of the rails,
    // which are only 0.03 deep on that side.
    const Model picket =
        Panel({{-0.06f, 0.06f}, {0.06f, 0.06f}, {0.06f, 0.58f}, {0, 0.67f}, {-0.06f, 0.58f}}, Palette::Whitewash);
    const Paint rails = Palette::Whitewash.Shaded(0.9f);
    return {.railing = HalfPosts(0.7f, Palette::Whitewash) + Rail(0.42f, {0.06f, 0.08f}, rails) +
                       Rail(0.16f, {0.06f, 0.08f}, rails) +
                       picket.TwoSided().Repeated(3, {0.24f, 0, 0}).At({-0.24f, 0, Line + 0.045f}),
            .gate = Gate(Palette::Whitewash, Palette::Blue),
            .cornerPost = CornerPost(Palette::Whitewash)};
}

}  // namespace hamletry
