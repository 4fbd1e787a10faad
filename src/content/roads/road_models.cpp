#include "content/roads/road_models.h"

#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/core/random.h"

namespace hamletry::RoadModels {
namespace {

using namespace Palette;

/// High enough not to flicker against the turf from afar, low enough to walk on without a step.
constexpr float TrackHalfWidth = 0.4f, VergeWidth = 0.1f;
constexpr Paint Trodden = Dirt.With(Color::Hex(0xC9AE80));
constexpr Paint Verge = Dirt.With(Trodden.color.Mixed(Turf.color, 0.55f).Shaded(0.95f));
constexpr Paint SteppingStone = Rock.With(Color::Hex(0xCFC4AA));

Vec3 OnGround(Vec2 point, float height) { return {point.x, height, point.y}; }

/// A point of a track's edge, and the way out from it across the verge.
struct EdgePoint {
    Vec2 at, outward;
};

/// The edge of the track in the quarter between its forward and its right side, in that order. It is ragged except at
/// its two ends, where it meets the next quarter's.
std::vector<EdgePoint> QuarterEdge(bool forward, bool right, RandomStream& random) {
    constexpr float Half = TrackHalfWidth;
    const EdgePoint leavesForward{{Half, 0.5f}, {1, 0}}, leavesRight{{0.5f, Half}, {0, 1}};
    const EdgePoint front{{0, Half}, {0, 1}}, side{{Half, 0}, {1, 0}};
    const auto round = [&](float degrees) {
        const Vec2 outward(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
        return EdgePoint{outward * (Half + random.Range(-0.03f, 0.04f)), outward};
    };
    const float width = Half + random.Range(-0.1f, 0.06f), along = random.Range(0.17f, 0.33f);
    if (forward && right) return {leavesForward, leavesRight};
    if (forward) return {leavesForward, {{width, along}, {1, 0}}, side};
    if (right) return {front, {{along, width}, {0, 1}}, leavesRight};
    return {front, round(30), round(60), side};
}

Model TrackQuarter(bool forward, bool right, RandomStream& random) {
    const std::vector<EdgePoint> edge = QuarterEdge(forward, right, random);
    Outline bed{{0, 0}};
    Model verge;
    if (forward) bed.emplace_back(0, 0.5f);
    for (const EdgePoint& point : edge) bed.push_back(point.at);
    if (right) bed.emplace_back(0.5f, 0);
    for (std::size_t i = 1; i < edge.size(); ++i) {
        const EdgePoint &from = edge[i - 1], &to = edge[i];
        verge += Polygon(
            {OnGround(from.at, TrackHeight), OnGround(to.at, TrackHeight),
             OnGround(to.at + to.outward * VergeWidth, 0.012f), OnGround(from.at + from.outward * VergeWidth, 0.012f)},
            Axis::Up, Verge);
    }
    return Patch(bed, Trodden).At({0, TrackHeight, 0}) + verge;
}

/// A low stone with sloping sides and an uneven outline.
Model FlatStone(float radius, float height, int sides, Paint paint, RandomStream& random) {
    std::vector<Vec3> foot, top;
    for (const Vec2 corner : CircleOutline(radius, sides)) {
        const Vec2 at = corner * random.Range(0.86f, 1.06f);
        foot.push_back(OnGround(at, 0));
        top.push_back(OnGround(at * 0.86f, height));
    }
    const Model stone = Loft({foot, top}, paint.Shaded(random.Range(0.92f, 1.04f)));
    return stone.Open(Axis::Down).Turned(random.Range(0.f, 360.f));
}

/// The kerb along the forward side, from one x to another.
Model Kerb(float from, float to, RandomStream& random) {
    const Outline foot = RectOutline({from, 0.33f}, {to, 0.52f});
    const Outline top = RectOutline({from + 0.025f, 0.36f}, {to - 0.025f, 0.49f});
    std::vector<std::vector<Vec3>> sections(2);
    for (std::size_t i = 0; i < foot.size(); ++i) {
        sections[0].push_back(OnGround(foot[i], 0));
        sections[1].push_back(OnGround(top[i], 0.12f));
    }
    return Loft(sections, Coping.Shaded(random.Range(0.84f, 0.96f))).Open(Axis::Down);
}

}  // namespace

Model Track(Exits exits, int seed) {
    RandomStream random(seed);
    Model track;
    for (int side = 0; side < 4; ++side)
        track += TrackQuarter(exits[side], exits[(side + 1) % 4], random).Turned(90.f * side);
    if (seed % 2 == 0)
        track += FlatStone(random.Range(0.05f, 0.08f), 0.06f, 4, Coping, random)
                     .At({random.Range(-0.3f, 0.3f), 0, random.Range(-0.3f, 0.3f)});
    return track;
}

Model SteppingStones(Exits exits, int seed) {
    RandomStream random(seed);
    const auto stone = [&](Vec2 size, float z) {
        const Model round = FlatStone(1, SteppingStoneHeight, 7, SteppingStone, random);
        return round.Scaled({size.x, 1, size.y})
            .Turned(random.Range(-12.f, 12.f))
            .At({random.Range(-0.06f, 0.06f), 0, z});
    };
    // A straight stretch takes two strides; where the way turns, forks or ends, one broad stone lies in the middle.
    if (exits == Exits{true, false, true, false}) return stone({0.33f, 0.2f}, -0.25f) + stone({0.33f, 0.2f}, 0.25f);
    return stone({0.4f, 0.4f}, 0);
}

Model Paving(Exits exits, int seed) {
    RandomStream random(seed);
    Model paving = Patch(RectOutline({-0.5f, -0.5f}, {0.5f, 0.5f}), Flagstones).At({0, PavingHeight, 0});
    for (int side = 0; side < 4; ++side) {
        if (exits[side]) continue;
        // At a corner one kerb runs through and the other stops against it.
        const float start = exits[(side + 3) % 4] ? -0.5f : -0.33f, joint = random.Range(-0.08f, 0.12f);
        const float end = exits[(side + 1) % 4] ? 0.5f : 0.52f;
        paving += (Kerb(start, joint, random) + Kerb(joint, end, random)).Turned(90.f * side);
    }
    return paving;
}

}  // namespace hamletry::RoadModels
