/*
 * Makes the parts of doors, windows and wall ornaments. Outlines come first, and the parts are
 * drawn to fit them, with Reach giving the half width and height. Flat parts are layered by small
 * steps in z instead of having holes: a border lies behind the glass, and the glass behind its
 * bars. A change to one depth must keep that order, or one layer hides another.
 */
#include "content/walls/joinery.h"

#include "engine/core/random.h"

namespace hamletry {
namespace {

Model Flat(Vec2 min, Vec2 max, float z, Paint paint) { return Panel(RectOutline(min, max), paint).At({0, 0, z}); }

/// Bars that divide an opening evenly, and end on its edges.
Model Bars(const Outline& opening, Int2 count, float width, Paint paint) {
    const Vec2 reach = Reach(opening);
    Model bars;
    for (int i = 1; i < count.x; ++i) {
        // Bars stand between panes only, so the loop starts at 1 and a count of 1 gives none. With
        // 3 panes they stand at a third of the reach on either side of the middle.
        const float x = reach.x * (2.f * i / count.x - 1);
        bars += Flat({x - width / 2, 0}, {x + width / 2, reach.y}, 0.06f, paint);
    }
    for (int i = 1; i < count.y; ++i) {
        const float y = reach.y * i / count.y;
        // Cross bars lie 0.01 behind the upright ones, so the two do not share a plane where they
        // meet.
        bars += Flat({-reach.x, y - width / 2}, {reach.x, y + width / 2}, 0.05f, paint);
    }
    // The bars so far fill the bounding box and are now cut along each edge of the opening. This
    // treats the edges as half planes, so the opening must be convex, and two equal points in a
    // row would leave no direction to normalise. The cut lies 0.01 outside the edge.
    const Outline grown = Grown(opening, 0.01f);
    for (std::size_t i = 0; i < opening.size(); ++i) {
        const std::size_t next = (i + 1) % opening.size();
        const Vec2 along = glm::normalize(opening[next] - opening[i]), across(along.y, -along.x);
        // The sign turns the normal towards the grown outline, which is outwards, so the points
        // may run either way round.
        bars = bars.Cut({grown[i], 0}, {across * glm::sign(glm::dot(across, grown[i] - opening[i])), 0});
    }
    return bars;
}

}  // namespace

Outline SquareOpening(float width, float height) { return RectOutline({-width / 2, 0}, {width / 2, height}); }

Outline PointedOpening(float width, float height) {
    // For a width of 1 and a height of 2 the sides end at 1.25 and the shoulders at 1.68. A height
    // under 0.75 of the width would put the spring below the foot.
    const float x = width / 2, spring = height - 0.75f * width, shoulder = height - 0.32f * width;
    return {{x, 0}, {x, spring}, {0.7f * x, shoulder}, {0, height}, {-0.7f * x, shoulder}, {-x, spring}, {-x, 0}};
}

Outline RoundOpening(float diameter, int sides) {
    Outline circle = CircleOutline(diameter / 2, sides);
    // Lifting the circle by its radius makes it stand on the origin as the other openings do.
    for (Vec2& point : circle) point.y += diameter / 2;
    return circle;
}

Vec2 Reach(const Outline& opening) {
    Vec2 reach(0);
    // The maximum is taken for x and y apart, so they may come from different points. Only for an
    // opening symmetrical about x = 0 is x half the width.
    for (Vec2 point : opening) reach = glm::max(reach, point);
    return reach;
}

// This is a filled panel, not a ring. It looks like a frame only when something covers its middle.
Model Border(const Outline& opening, float width, Paint paint) {
    return Panel(Grown(opening, width), paint).At({0, 0, 0.012f});
}

Model Glazing(const Outline& opening, Int2 panes, Paint bars) {
    const Model glass = Panel(opening, Palette::WindowGlass).Gradient(0, 1.3f, Reach(opening).y, 0.6f);
    return glass.At({0, 0, 0.025f}) + Bars(opening, panes, 0.055f, bars);
}

Model Casement(const Outline& opening, Int2 panes, Paint bars, Paint frame, float frameWidth) {
    return Glazing(opening, panes, bars) + Surround(opening, frameWidth, 0.12f, frame);
}

Model Grating(const Outline& opening, Int2 gaps) {
    const Paint vault{Palette::Gloom.color, Brush::Plain, 0.7f};
    return Panel(opening, vault).At({0, 0, 0.02f}) + Bars(opening, gaps, 0.06f, Palette::Iron.Shaded(1.7f));
}

Model Sill(float width, Paint paint) { return Boss({width, 0.11f, 0.19f}, paint).At({0, -0.115f, 0}); }

Model Shutters(float width, float height, Paint paint) {
    // The straps lie at 0.11, in front of the board's 0.095. One sits at 0.15 of the height and
    // the other at 0.78.
    const Model strap = Flat({-0.19f, 0}, {0.19f, 0.07f}, 0.11f, paint.Shaded(0.72f)).At({0, 0.15f * height, 0});
    const Model shutter = Boss({0.38f, height, 0.095f}, paint) + strap.Repeated(2, {0, 0.63f * height, 0});
    // A shutter is 0.38 wide, so a centre 0.2 beyond the opening leaves a gap of 0.01 at its edge.
    return shutter.At({width / 2 + 0.2f, 0, 0}).Paired();
}

Model Keystone(Paint paint) {
    return Relief({{0.07f, -0.03f}, {0.12f, 0.25f}, {-0.12f, 0.25f}, {-0.07f, -0.03f}}, 0.17f, paint);
}

Model Pediment(float width, Paint paint) {
    return Relief({{-width / 2, 0}, {width / 2, 0}, {width / 2, 0.07f}, {0, 0.3f}, {-width / 2, 0.07f}}, 0.18f, paint);
}

Model Hood(float width, float reach, Paint covering) {
    // With a reach of 1 the eave is at -0.55. The strut then runs from -0.89 at the wall to -0.55
    // at three quarters of the reach, where the roof is still at -0.41 and covers its end.
    const float x = width / 2, eave = -0.55f * reach;
    const Model strut =
        Beam({x - 0.14f, eave - 0.34f, 0}, {x - 0.14f, eave, reach * 0.75f}, Vec2(0.08f), Palette::Timber);
    return RoofSlab({{-x, 0, 0}, {x, 0, 0}, {x, eave, reach}, {-x, eave, reach}}, 0.08f, covering, Palette::Timber) +
           strut.Paired();
}

Model Awning(float width, float reach, Paint stripes) {
    constexpr int Count = 7;
    // x is half a stripe. The centres run from -6x to 6x, so the seven stripes fill the width
    // exactly, and the odd number gives both ends the same colour.
    const float x = width / Count / 2, hem = -0.7f * reach;
    const Model stripe = Polygon({{-x, 0, 0}, {x, 0, 0}, {x, hem, reach}, {-x, hem, reach}}, stripes) +
                         Panel({{-x, 0}, {x, 0}, {x, -0.08f}, {0, -0.14f}, {-x, -0.08f}}, stripes).At({0, hem, reach});
    // These triangles close the awning at its two ends.
    Model awning = Polygon({{0, 0, 0}, {0, hem, reach}, {0, hem, 0}}, stripes).At({width / 2, 0, 0}).Paired();
    for (int i = 0; i < Count; ++i)
        awning += stripe.Painted(i % 2 ? Palette::Whitewash : stripes).At({(2 * i + 1 - Count) * x, 0, 0});
    return awning.TwoSided();
}

Model Plinth(float width, float height, Paint paint) {
    // The profile is drawn as depth against height and turned to run along the wall. The height
    // must be more than 0.15, or the profile folds over itself.
    const Outline side{{0, 0.1f}, {0.045f, 0.1f}, {0.045f, height - 0.05f}, {0, height}};
    return Extrusion(side, -width / 2, width / 2, paint).Turned(-90).Open(Axis::Back).Open(Axis::Down);
}

Model Creeper(float rise, int seed, bool flowering) {
    constexpr int Count = 34;
    RandomStream random(seed);
    Model creeper;
    for (int i = 0; i < Count; ++i) {
        const float along = float(i) / Count, spread = Lerp(0.55f, 0.1f, along);
        // The first sine scatters the leaves across a width that narrows along the creeper, and
        // the second bends the whole plant. Height grows slowly at first: halfway along it is 0.35
        // of the rise, so leaves are thickest near the origin. A negative rise turns only y round.
        const Vec3 at(spread * std::sin(2.4f * i) + 0.16f * std::sin(7 * along), rise * along * (0.4f + 0.6f * along),
                      random.Range(0.06f, 0.1f));
        // Of each four leaves one is light, two are of the middle green and one is dark.
        const Paint green = (i % 4 == 0 ? Palette::LightLeaves
                             : i % 2    ? Palette::Leaves
                                        : Palette::DarkLeaves)
                                .With(Brush::Plain);
        const Model leaf = Polygon({{0, 0.17f, -0.03f}, {-0.16f, 0.04f, 0}, {0, -0.2f, 0.055f}, {0.16f, 0.04f, 0}},
                                   Axis::Forward, green.Shaded(random.Range(0.82f, 1.05f)));
        creeper += leaf.Rotated(Vec3(0, 0, random.Range(-50.f, 50.f))).Scaled(Lerp(1.15f, 0.75f, along)).At(at);
        // Blossoms draw nothing from the random stream, so the leaves are the same with and
        // without them.
        if (flowering && i % 4 == 1) creeper += Panel(CircleOutline(0.06f, 5), Palette::Pink).At({at.x, at.y, 0.16f});
    }
    return creeper;
}

}  // namespace hamletry
