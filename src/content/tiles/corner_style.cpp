/*
 * Sweeps moulding profiles along half a wall to one of three joints, and holds the styles made
 * from them. Swept starts at the far end and connects each section to the next; SweptStub closes
 * that far end, and Post and Quoins sweep an upright line in the same way. A style is built on the
 * first call and then stays in place, so references to it remain good.
 */
#include "content/tiles/corner_style.h"

#include "content/kit/palette.h"
#include "content/kit/relief.h"

namespace hamletry {
namespace {

using Section = std::vector<Vec3>;

/// The profile where its foot is at `x` and `z` and its stand-out runs along `out`.
Section SectionAt(const Outline& profile, float x, float z, Vec2 out) {
    Section section;
    for (Vec2 point : profile) section.emplace_back(x + out.x * point.x, point.y, z + out.y * point.x);
    return section;
}

// Sections come in the order in which the sweep reaches them. The inner mitre runs along (1, 1),
// not shortened to length 1, so that a stand-out of 0.1 ends at x = 0.1, z = 0.1, equally far from
// both walls.
std::vector<Section> SectionsAt(Joint joint, const Outline& profile, float cut) {
    switch (joint) {
        case Joint::Straight: return {SectionAt(profile, 0, 0, {0, 1})};
        case Joint::Inner: return {SectionAt(profile, 0, 0, {1, 1})};
        case Joint::Outer: break;
    }
    // The first section mitres the wall's run into the cut face; the second ends it at the middle
    // of that face, where the other wall's half takes over. The factor 1 - √2 keeps the stand-out
    // equal on both: a cut of 0.2 and a stand-out of 0.1 give x = 0.159, z = 0.1.
    return {SectionAt(profile, cut, 0, {1 - std::sqrt(2.f), 1}),
            SectionAt(profile, cut / 2, -cut / 2, glm::normalize(Vec2(-1, 1)))};
}

}  // namespace

Model Swept(const Moulding& moulding, Joint joint, float cut, float length) {
    Model swept;
    Section from = SectionAt(moulding.profile, length, 0, {0, 1});
    for (const Section& to : SectionsAt(joint, moulding.profile, cut)) {
        for (std::size_t i = 1; i < to.size(); ++i)
            swept += Polygon({from[i - 1], from[i], to[i], to[i - 1]}, moulding.paint);
        from = to;
    }
    return swept;
}

Model SweptStub(const Moulding& moulding, Joint joint, float cut, float length) {
    Section end = SectionAt(moulding.profile, length, 0, {0, 1});
    // Two points on the wall's plane turn the profile into a closed face. The profile must not be
    // empty, as its first and last heights are used.
    end.insert(end.end(), {{length, end.back().y, 0}, {length, end.front().y, 0}});
    return Swept(moulding, joint, cut, length) + Polygon(end, Axis::Right, moulding.paint);
}

Model Post(Joint joint, float width, Paint paint) {
    return SweptStub({{{0.07f, 0}, {0.07f, 3}}, paint}, joint, 0, width);
}

Model Quoins(float width, Paint paint) {
    constexpr float Course = 0.375f;
    const Paint stone = paint.With(Brush::Ashlar);
    const Model tooth = Boss({width * 0.8f, Course, 0.07f}, stone).Open(Axis::Left).Open(Axis::Down);
    // A tooth comes with every second course, 0.75 apart, so four fill the storey of 3 and the
    // pattern carries on into the next one.
    return Post(Joint::Outer, width, stone) + tooth.At({width * 1.4f, 0, 0}).Repeated(4, {0, 2 * Course, 0});
}

// A crown slopes away from y = 0, so that it never lies level with the top of a neighbour of another type.

const CornerStyle& QuayStyle() {
    // No foot is given, so Trim leaves the lower edge of an overhanging quay wall bare.
    static const CornerStyle style{
        .wall = Palette::QuayStone,
        .terrace = Palette::Turf,
        .rim = Palette::Coping,
        .underside = Palette::QuayStone.Shaded(0.85f),
        .rimWidth = 0.34f,
        .cut = 0.2f,
        .tidemarked = true,
        .crown = {{{0, -0.38f}, {0.15f, -0.3f}, {0.15f, -0.07f}, {0, 0}}, Palette::Coping},
        .belt = {{{0, -0.2f}, {0.09f, -0.15f}, {0.09f, -0.04f}, {0, 0}}, Palette::Coping.Shaded(0.94f)},
        .underOverhang = Bracket(0.34f, 0.75f, 0.8f, Palette::Coping.With(Brush::Rock)).At({0.75f, 0, 0}),
    };
    return style;
}

const CornerStyle& TimberStyle() {
    // The foot starts at 0.005, so that its lower edge does not lie level with a floor at y = 0.
    static const CornerStyle style{
        .wall = Palette::Plaster,
        .terrace = Palette::Planks,
        .rim = Palette::Timber.Shaded(1.25f),
        .underside = Palette::Planks.Shaded(0.85f),
        .rimWidth = 0.2f,
        .crown = {{{0, -0.3f}, {0.14f, -0.27f}, {0.14f, -0.05f}, {0, 0}}, Palette::Timber.Shaded(1.15f)},
        .belt = {{{0, -0.15f}, {0.13f, -0.13f}, {0.13f, 0.07f}, {0, 0.12f}}, Palette::Timber.Shaded(1.15f)},
        .foot = {{{0, 0.005f}, {0.11f, 0.005f}, {0.11f, 0.1f}, {0, 0.14f}}, Palette::Timber},

        .underOverhang = Beam({0.6f, -0.95f, -0.05f}, {0.6f, 0.03f, 0.9f}, {0.15f, 0.15f}, Palette::Timber),
        .straightPost = Post(Joint::Straight, 0.1f, Palette::Timber),
        .outerPost = Post(Joint::Outer, 0.21f, Palette::Timber),
        .innerPost = Post(Joint::Inner, 0.19f, Palette::Timber),
    };
    return style;
}

const CornerStyle& BrickStyle() {
    static const Paint trim = Palette::PaleStone;
    // The blocks under the crown are at x = 0.375 and 1.125. At a straight joint the next half
    // wall mirrors them, so the spacing stays 0.75.
    static const CornerStyle style{
        .wall = Palette::Brick,
        .terrace = Palette::Flagstones.With(Color::Hex(0xA9AAA6)),
        .rim = trim.With(Brush::Kerb),
        .underside = trim.With(Brush::Ashlar).Shaded(0.85f),
        .crown = {{{0.04f, -0.42f}, {0.04f, -0.24f}, {0.15f, -0.2f}, {0.15f, -0.04f}, {0, 0}}, trim},
        .belt = {{{0, -0.12f}, {0.09f, -0.08f}, {0.09f, 0.06f}, {0, 0.1f}}, trim},
        .foot = {{{0, 0.005f}, {0.1f, 0.005f}, {0.1f, 0.1f}, {0, 0.14f}}, trim.Shaded(0.9f)},
        .underCrown =
            Boss({0.2f, 0.16f, 0.12f}, trim).Open(Axis::Up).At({0.375f, -0.37f, 0}).Repeated(2, {0.75f, 0, 0}),
        .underOverhang = Bracket(0.26f, 0.6f, 0.7f, trim).At({0.85f, 0, 0}),
        .outerPost = Quoins(0.2f, trim),
    };
    return style;
}

}  // namespace hamletry
