/*
 * Builds raised trim on the wall plane, leaving out faces that the wall or a neighbour would hide.
 * Boss and Batten go through Relief, which extrudes an outline. Surround instead lays quads
 * between an opening and its Grown copy.
 */
#include "content/kit/relief.h"

namespace hamletry {

Model Relief(const Outline& outline, float depth, Paint paint) {
    return Extrusion(outline, 0, depth, paint).Open(Axis::Back);
}

Model Boss(Vec3 size, Paint paint) {
    return Relief(RectOutline({-size.x / 2, 0}, {size.x / 2, size.y}), size.z, paint);
}

Model Batten(Vec2 from, Vec2 to, float width, float depth, Paint paint) {
    const Vec2 along = glm::normalize(to - from), side = Vec2(-along.y, along.x) * width / 2.f;
    const Outline strip{from - side, to - side, to + side, from + side};
    constexpr float TooThinToShowSides = 0.035f;
    if (depth < TooThinToShowSides) return Panel(strip, paint).At({0, 0, depth});
    return Relief(strip, depth, paint).Open({along, 0}).Open({-along, 0});
}

Model Surround(const Outline& opening, float width, float depth, Paint paint) {
    const Outline outer = Grown(opening, width);
    Model frame;
    for (std::size_t i = 0; i < opening.size(); ++i) {
        const std::size_t j = (i + 1) % opening.size();
        // Sums the way from the opening to the outer edge at both ends. It only tells Polygon
        // which way to face, so its length is free.
        const Vec3 out(outer[i] + outer[j] - opening[i] - opening[j], 0);
        const auto flank = [&](Vec2 a, Vec2 b, Vec3 facing, Paint flankPaint) {
            return Polygon({{a, 0}, {b, 0}, {b, depth}, {a, depth}}, facing, flankPaint);
        };
        frame += Panel({opening[i], opening[j], outer[j], outer[i]}, paint).At({0, 0, depth});
        frame += flank(outer[i], outer[j], out, paint) + flank(opening[i], opening[j], -out, paint.Shaded(0.78f));
    }
    return frame;
}

Model Bracket(float width, float height, float reach, Paint paint) {
    // Drawn from the side, with x as the reach, before it is turned. The underside is concave,
    // which Polygon handles.
    const Outline side{{0, 0}, {reach, 0}, {reach, -0.25f * height}, {0.4f * reach, -0.5f * height}, {0, -height}};
    return Extrusion(side, -width / 2, width / 2, paint).Turned(-90).Open(Axis::Back).Open(Axis::Up);
}

Outline Grown(const Outline& outline, float distance) {
    const std::size_t count = outline.size();
    Vec2 middle(0);
    for (Vec2 point : outline) middle += point / float(count);
    const auto outward = [&](Vec2 a, Vec2 b) {
        const Vec2 normal = glm::normalize(Vec2(b.y - a.y, a.x - b.x));
        // Flips by the side the middle is on, so either winding works, but only for convex
        // outlines.
        return glm::dot(normal, a - middle) < 0 ? -normal : normal;
    };
    Outline grown;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = outward(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = outward(outline[i], outline[(i + 1) % count]);
        // Mitres the corner: at a right angle the dot is 0 and a distance of 1 moves it by 1 along
        // both normals, so both edges move by 1.
        grown.push_back(outline[i] + (before + after) * distance / (1 + glm::dot(before, after)));
    }
    return grown;
}

}  // namespace hamletry
