/*
 * Turns outlines and corner lists into models, all built from Polygon, which drops repeated
 * corners and cuts concave loops into convex faces. Solids mostly lift an outline into space with
 * InPlan or Upright and pass the sections to Loft, which caps and joins them and lets
 * FacingOutward settle the winding. Panel, Patch, BevelledBox and Blob instead tell Polygon which
 * way to look.
 */
#include "content/kit/shapes.h"

#include <algorithm>
#include <numbers>

namespace hamletry {
namespace {

using Loop = std::vector<Vec3>;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Tiny = 1e-7f;

Loop WithoutRepeats(Loop loop) {
    const auto same = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-5f; };
    loop.erase(std::unique(loop.begin(), loop.end(), same), loop.end());
    if (loop.size() > 1 && same(loop.front(), loop.back())) loop.pop_back();
    return loop;
}

// Positive when a, b, c run counterclockwise as seen from the tip of `normal`; for a unit normal
// it is twice the triangle's area.
float Turn(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) { return glm::dot(glm::cross(b - a, c - a), normal); }

Loop CornerAt(const Loop& loop, std::size_t i) {
    return {loop[(i + loop.size() - 1) % loop.size()], loop[i], loop[(i + 1) % loop.size()]};
}

bool IsConvex(const Loop& loop, Vec3 normal) {
    for (std::size_t i = 0; i < loop.size(); ++i)
        if (glm::dot(AreaNormal(CornerAt(loop, i)), normal) < -Tiny) return false;
    return true;
}

/// An ear is a corner that can be cut off without taking any other with it.
bool IsEar(const Loop& loop, const Loop& ear, Vec3 normal) {
    // A point on the ear's border counts as inside, which keeps a cut from running through another
    // corner. The ear's own corners are left out by position.
    const auto inside = [&](Vec3 point) {
        return std::ranges::find(ear, point) == ear.end() && Turn(ear[0], ear[1], point, normal) > -Tiny &&
               Turn(ear[1], ear[2], point, normal) > -Tiny && Turn(ear[2], ear[0], point, normal) > -Tiny;
    };
    return glm::dot(AreaNormal(ear), normal) > Tiny && std::ranges::none_of(loop, inside);
}

// The plan's second coordinate becomes z, so a counterclockwise plan faces down; Patch therefore
// passes Axis::Up.
Loop InPlan(const Outline& plan, float y) {
    Loop loop;
    for (Vec2 point : plan) loop.emplace_back(point.x, y, point.y);
    return loop;
}

Loop Upright(const Outline& outline, float z) {
    Loop loop;
    for (Vec2 point : outline) loop.emplace_back(point, z);
    return loop;
}

// Sums signed tetrahedra from a point on the solid; a negative total means that the faces look
// inward. This needs a closed solid whose faces are all wound alike, as Loft makes.
Model FacingOutward(const Model& solid) {
    const Vec3 origin = solid.Faces().empty() ? Vec3(0) : solid.Faces()[0][0].position;
    float volume = 0;
    for (const Model::Face& face : solid.Faces())
        for (std::size_t i = 2; i < face.size(); ++i)
            volume += Turn(origin, face[0].position, face[i - 1].position, face[i].position - origin);
    return volume < 0 ? solid.InsideOut() : solid;
}

Model BevelledBox(Vec3 half, float bevel, Paint paint) {
    // Each corner of the box becomes three points, one per axis: with a half size of 1 and a bevel
    // of 0.1, axis 0 gives (1, 0.9, 0.9).
    const auto corner = [&](Vec3 signs, int axis) {
        Vec3 point = half - bevel;
        point[axis] = half[axis];
        return point * signs;
    };
    Model box;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        Loop low, high;
        for (Vec2 signs : RectOutline({-1, -1}, {1, 1})) {
            Vec3 a(-1), b(1);
            a[u] = b[u] = signs.x;
            a[v] = b[v] = signs.y;
            low.push_back(corner(a, axis));
            high.push_back(corner(b, axis));
            // The strip along an edge parallel to `axis`: in `a + b` that axis cancels, leaving
            // the outward diagonal.
            box += Polygon({corner(a, u), corner(a, v), corner(b, v), corner(b, u)}, a + b, paint);
            // The first axis already meets all eight corners, so later ones would double the
            // triangles.
            if (axis > 0) continue;
            for (Vec3 end : {a, b}) box += Polygon({corner(end, 0), corner(end, 1), corner(end, 2)}, end, paint);
        }
        box += Polygon(low, low[0] + low[2], paint) + Polygon(high, high[0] + high[2], paint);
    }
    return box;
}

Model Spanning(Vec3 from, Vec3 to, const Outline& section, Paint paint) {
    const Vec3 along = Normalized(to - from);
    // For a beam along z this gives x, and the section's height lies along y. Near the vertical
    // the cross product vanishes, so a fixed axis is used.
    const Vec3 right = std::abs(along.y) > 0.9999f ? Axis::Right : Normalized(glm::cross(Axis::Up, along));
    const Mat4 frame(Vec4(right, 0), Vec4(glm::cross(along, right), 0), Vec4(along, 0), Vec4(from, 1));
    return Extrusion(section, 0, glm::distance(from, to), paint).Transformed(frame);
}

// Ten points zigzag between two rings at heights of 1 and -1 over the root of 5, at distance 1
// from the centre. They give ten triangles round the middle and five at each pole, wound either
// way, which Blob puts right.
std::vector<Loop> Icosahedron() {
    const auto ring = [](int i) {
        return Vec3(std::sin(i * Pi / 5) * 2, i % 2 ? -1 : 1, std::cos(i * Pi / 5) * 2) / std::sqrt(5.f);
    };
    std::vector<Loop> triangles;
    for (int i = 0; i < 10; ++i) {
        triangles.push_back({ring(i), ring((i + 1) % 10), ring((i + 2) % 10)});
        triangles.push_back({ring(i), i % 2 ? Axis::Down : Axis::Up, ring((i + 2) % 10)});
    }
    return triangles;
}

std::vector<Loop> Subdivided(const std::vector<Loop>& triangles) {
    std::vector<Loop> finer;
    for (const Loop& t : triangles) {
        const Vec3 ab = Normalized(t[0] + t[1]), bc = Normalized(t[1] + t[2]), ca = Normalized(t[2] + t[0]);
        finer.insert(finer.end(), {{t[0], ab, ca}, {t[1], bc, ab}, {t[2], ca, bc}, {ab, bc, ca}});
    }
    return finer;
}

float Lump(Vec3 at, float seed) {
    return (std::sin(at.x * 4.3f + at.y * 2.1f + seed * 1.7f) + std::sin(at.y * 5.1f - at.z * 2.7f + seed * 2.9f) +
            std::sin(at.z * 4.7f + at.x * 3.1f + seed * 4.3f)) /
           2.2f;
}

}  // namespace

Model Polygon(const Loop& corners, Paint paint) {
    Loop loop = WithoutRepeats(corners);
    Vec3 normal = AreaNormal(loop);
    // A loop with no area gives an empty model, so the ring at a Cone's tip adds no cap.
    if (glm::length(normal) < Tiny) return {};
    normal = glm::normalize(normal);
    std::vector<Model::Face> faces;
    for (std::size_t i = 0; i < loop.size() && !IsConvex(loop, normal); ++i) {
        if (!IsEar(loop, CornerAt(loop, i), normal)) continue;
        faces.push_back(MakeFace(CornerAt(loop, i), paint));
        loop.erase(loop.begin() + i);
        // Wraps to the largest value and back to 0 on `++i`, since a cut changes the corners next
        // to it and the search must start over.
        i = -1;
    }
    if (glm::length(AreaNormal(loop)) >= Tiny) faces.push_back(MakeFace(loop, paint));
    return Model(std::move(faces));
}

Model Polygon(Loop corners, Vec3 facing, Paint paint) {
    if (glm::dot(AreaNormal(corners), facing) < 0) std::ranges::reverse(corners);
    return Polygon(corners, paint);
}

Model Panel(const Outline& outline, Paint paint) { return Polygon(Upright(outline, 0), Axis::Forward, paint); }
Model Patch(const Outline& outline, Paint paint) { return Polygon(InPlan(outline, 0), Axis::Up, paint); }

Model Box(Vec3 size, Paint paint, float bevel) {
    return Slab({-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, size.z / 2}, paint, bevel);
}

Model Slab(Vec3 from, Vec3 to, Paint paint, float bevel) {
    if (bevel > 0) return BevelledBox(glm::abs(to - from) / 2.f, bevel, paint).At((from + to) / 2.f);
    return Extrusion(RectOutline(from, to), from.z, to.z, paint);
}

Model Beam(Vec3 from, Vec3 to, Vec2 section, Paint paint) {
    return Spanning(from, to, RectOutline(-section / 2.f, section / 2.f), paint);
}

Model Rod(Vec3 from, Vec3 to, float radius, int sides, Paint paint) {
    return Spanning(from, to, CircleOutline(radius, sides), paint).Smooth(80);
}

Model Prism(const Outline& plan, float bottom, float top, Paint paint) {
    return Loft({InPlan(plan, bottom), InPlan(plan, top)}, paint);
}

Model Extrusion(const Outline& outline, float back, float front, Paint paint) {
    return Loft({Upright(outline, back), Upright(outline, front)}, paint);
}

Model Loft(const std::vector<Loop>& sections, Paint paint) {
    // The first cap is reversed to match the sides, so the whole solid is wound one way and can be
    // flipped as one. There must be at least one section.
    Model solid = Polygon(sections.front(), paint).InsideOut() + Polygon(sections.back(), paint);
    for (std::size_t level = 1; level < sections.size(); ++level) {
        const Loop &from = sections[level - 1], &to = sections[level];
        for (std::size_t i = 0; i < from.size(); ++i) {
            const std::size_t next = (i + 1) % from.size();
            solid += Polygon({from[i], from[next], to[next], to[i]}, paint);
        }
    }
    return FacingOutward(solid);
}

Model RoofSlab(const Loop& top, float thickness, Paint paint, Paint edges) {
    Loop bottom = top;
    for (Vec3& corner : bottom) corner.y -= thickness;
    const Vec3 normal = AreaNormal(top);
    // The whole slab first takes the paint of its edges. `top` may be listed either way round, so
    // its normal is turned upward to pick the upper face.
    return Loft({bottom, top}, edges).Painted(glm::normalize(normal.y < 0 ? -normal : normal), paint);
}

Model Lathe(const Outline& profile, int sides, Paint paint) {
    std::vector<Loop> rings;
    for (Vec2 point : profile) rings.push_back(InPlan(CircleOutline(point.x, sides), point.y));
    return Loft(rings, paint);
}

Model Cylinder(float radius, float height, int sides, Paint paint) {
    return Lathe({{radius, 0}, {radius, height}}, sides, paint);
}

Model Cone(float radius, float height, int sides, Paint paint) {
    return Lathe({{radius, 0}, {0, height}}, sides, paint);
}

Model Blob(Vec3 radii, Paint paint, float lumpiness, int seed, int detail) {
    std::vector<Loop> triangles = Icosahedron();
    for (int i = 0; i < detail; ++i) triangles = Subdivided(triangles);
    Model ball;
    for (const Loop& triangle : triangles) ball += Polygon(triangle, triangle[0], paint);
    return ball.Warped([&](Vec3 at) { return at * radii * (1 + lumpiness * Lump(at, seed)); }).Smooth(100);
}

Model Arch(float width, float height, float thickness, float depth, Paint paint, int segments) {
    const Outline inner = ArchOutline(width, height, segments);
    // Both arcs share a centre: for a width of 2, height 3 and thickness 0.5 the radii are 1 and
    // 1.5, and both centres lie at height 2.
    const Outline outer = ArchOutline(width + 2 * thickness, height + thickness, segments);
    std::vector<Loop> sections;
    for (std::size_t i = 0; i < inner.size(); ++i)
        sections.push_back(
            {{inner[i], -depth / 2}, {outer[i], -depth / 2}, {outer[i], depth / 2}, {inner[i], depth / 2}});
    return Loft(sections, paint);
}

Outline RectOutline(Vec2 min, Vec2 max) { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

Outline ChamferedOutline(Vec2 size, float cut) {
    const float x = size.x / 2, y = size.y / 2;
    return {{cut - x, -y}, {x - cut, -y}, {x, cut - y},  {x, y - cut},
            {x - cut, y},  {cut - x, y},  {-x, y - cut}, {-x, cut - y}};
}

Outline CircleOutline(float radius, int sides) {
    Outline circle;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the middle of a side at angle 0. With 4 sides and radius 1 the first
        // corner is (1, 1).
        const float angle = (2 * i + 1) * Pi / sides;
        circle.push_back(Vec2(std::sin(angle), std::cos(angle)) * (radius / std::cos(Pi / sides)));
    }
    return circle;
}

Outline ArchOutline(float width, float height, int segments) {
    // The height must be at least the radius, or the arc starts below the feet. For width 2 and
    // height 3 it runs from (1, 2) over (0, 3) to (-1, 2).
    const float radius = width / 2;
    Outline arch{{radius, 0}};
    for (int i = 0; i <= segments; ++i)
        arch.emplace_back(radius * std::cos(i * Pi / segments), height - radius + radius * std::sin(i * Pi / segments));
    arch.emplace_back(-radius, 0);
    return arch;
}

}  // namespace hamletry
