/*
 * Shapes, colours and merges lists of painted polygons, then turns them into an indexed mesh.
 * Apart from +=, the steps leave the model alone and return a new one, many of them through
 * WithVertices. Corner order and stored normals must agree, so steps that mirror or invert a model
 * reverse its faces too. Warped resets normals to flat, so Smooth belongs after it. Faces share no
 * vertices, even in the built mesh, which lets each keep its own normals and paint.
 */
#include "content/kit/model.h"

#include <algorithm>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/random.h"

namespace hamletry {
namespace {

using Face = Model::Face;

// Corners this close to a cutting plane count as lying on it.
constexpr float Tolerance = 1e-4f;

std::vector<Vec3> Corners(const Face& face) {
    std::vector<Vec3> corners;
    for (const Vertex& vertex : face) corners.push_back(vertex.position);
    return corners;
}

Vec3 NormalOf(const Face& face) {
    const Vec3 normal = AreaNormal(Corners(face));
    const float length = glm::length(normal);
    // A face without area has no direction, and dividing by its zero length would give NaN, so it
    // is said to look up.
    return length > 0 ? normal / length : Axis::Up;
}

Vec3 CenterOf(const Face& face) {
    Vec3 sum(0);
    for (const Vertex& vertex : face) sum += vertex.position;
    return sum / static_cast<float>(face.size());
}

// A cosine of 0.98 allows about 11 degrees of difference. The normal must already have unit
// length.
bool LooksAlong(Vec3 normal, Vec3 direction) { return glm::dot(normal, Normalized(direction)) > 0.98f; }

void ShadeFlat(Face& face) {
    const Vec3 normal = NormalOf(face);
    for (Vertex& vertex : face) vertex.normal = normal;
}

void Apply(Paint paint, Vertex& vertex) {
    vertex.color = paint.color;
    vertex.glow = paint.glow;
    vertex.pattern = static_cast<std::uint8_t>(paint.brush);
}

// `from` is a copy that becomes the new corner. Its glow and pattern carry over unblended.
Vertex Between(Vertex from, const Vertex& to, float t) {
    from.position = Lerp(from.position, to.position, t);
    from.normal = Normalized(Lerp(from.normal, to.normal, t));
    from.color = from.color.Mixed(to.color, t);
    return from;
}

Face Clip(const Face& face, Vec3 point, Vec3 normal) {
    Face kept;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Vertex &from = face[i], &to = face[(i + 1) % face.size()];
        // Signed distances from the plane, positive on the side that is cut away. They are true
        // lengths only for a unit normal, which Tolerance relies on.
        const float a = glm::dot(from.position - point, normal), b = glm::dot(to.position - point, normal);
        if (a <= Tolerance) kept.push_back(from);
        // Adds a corner only where the edge really crosses, so one lying on the plane is not
        // doubled. With a = -1 and b = 3, t is -1 / -4 = 0.25, a quarter of the way along.
        if (std::min(a, b) < -Tolerance && std::max(a, b) > Tolerance) kept.push_back(Between(from, to, a / (a - b)));
    }
    return kept;
}

// Rounds to thousandths of a unit, so corners with tiny differences from arithmetic can share one
// key.
Int3 Welded(Vec3 position) { return glm::round(position * 1000.f); }

}  // namespace

Vec3 AreaNormal(const std::vector<Vec3>& corners) {
    Vec3 sum(0);
    // Adds up a fan of triangles around the first corner. A unit square gives two cross products
    // of length 1, together 2. Fewer than three corners give zero.
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

Face MakeFace(const std::vector<Vec3>& corners, Paint paint) {
    Face face;
    for (Vec3 corner : corners) Apply(paint, face.emplace_back(Vertex{corner}));
    ShadeFlat(face);
    return face;
}

// Takes its argument by value, so a model can be added to itself without reading the list that is
// growing.
Model& Model::operator+=(Model other) {
    std::ranges::move(other.faces, std::back_inserter(faces));
    return *this;
}

Model Model::WithVertices(const std::function<void(Vertex&)>& change) const {
    Model result = *this;
    for (Face& face : result.faces) std::ranges::for_each(face, std::cref(change));
    return result;
}

Model Model::At(Vec3 offset) const {
    return WithVertices([&](Vertex& vertex) { vertex.position += offset; });
}

Model Model::Turned(float yaw) const { return Rotated(Yaw(yaw)); }
Model Model::Rotated(Vec3 eulerDegrees) const { return Rotated(Euler(eulerDegrees)); }
Model Model::Rotated(Quat rotation) const { return Transformed(glm::mat4_cast(rotation)); }
Model Model::Scaled(Vec3 factors) const { return Transformed(glm::scale(Mat4(1), factors)); }

Model Model::Mirrored(Vec3 normal) const {
    // Dividing by the squared length lets the normal have any length but zero: for (2, 0, 0) the x
    // entry is 1 - 4 * 2 / 4 = -1. Transformed then sees the reflection and reverses the faces.
    return Transformed(Mat4(glm::mat3(1) - glm::outerProduct(normal, normal) * (2 / glm::dot(normal, normal))));
}

Model Model::Transformed(const Mat4& matrix) const {
    // The inverse transpose keeps normals perpendicular under uneven scaling. The matrix needs an
    // inverse, so no scale factor may be zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    Model result = WithVertices([&](Vertex& vertex) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Normalized(normalMatrix * vertex.normal);
    });
    // A negative determinant means a reflection, which turns the corner order around; reversing it
    // keeps the fronts outward.
    if (glm::determinant(normalMatrix) < 0) std::ranges::for_each(result.faces, std::ranges::reverse);
    return result;
}

Model Model::Warped(const std::function<Vec3(Vec3)>& move) const {
    Model result = WithVertices([&](Vertex& vertex) { vertex.position = move(vertex.position); });
    std::ranges::for_each(result.faces, ShadeFlat);
    return result;
}

Model Model::Around(int count) const {
    Model all;
    for (int i = 0; i < count; ++i) all += Turned(360.f * i / count);
    return all;
}

Model Model::Repeated(int count, Vec3 step) const {
    Model all;
    for (int i = 0; i < count; ++i) all += At(step * static_cast<float>(i));
    return all;
}

Model Model::Open(Vec3 direction) const {
    return Without([&](Vec3, Vec3 normal) { return LooksAlong(normal, direction); });
}

Model Model::Without(const std::function<bool(Vec3, Vec3)>& hidden) const {
    Model result;
    for (const Face& face : faces)
        if (!hidden(CenterOf(face), NormalOf(face))) result.faces.push_back(face);
    return result;
}

Model Model::Cut(Vec3 point, Vec3 normal) const {
    // A face left with fewer than three corners is dropped, such as one beyond the plane that
    // touches it along an edge.
    Model result;
    for (const Face& face : faces)
        if (Face kept = Clip(face, point, Normalized(normal)); kept.size() >= 3)
            result.faces.push_back(std::move(kept));
    return result;
}

Model Model::InsideOut() const {
    Model result = WithVertices([](Vertex& vertex) { vertex.normal = -vertex.normal; });
    std::ranges::for_each(result.faces, std::ranges::reverse);
    return result;
}

Model Model::Painted(Paint paint) const {
    return WithVertices([&](Vertex& vertex) { Apply(paint, vertex); });
}

Model Model::Painted(Vec3 direction, Paint paint) const {
    Model result = *this;
    for (Face& face : result.faces)
        if (LooksAlong(NormalOf(face), direction))
            for (Vertex& vertex : face) Apply(paint, vertex);
    return result;
}

Model Model::Tinted(const std::function<Color(Vec3)>& tintAt) const {
    return WithVertices([&](Vertex& vertex) { vertex.color = vertex.color * tintAt(vertex.position); });
}

Model Model::Gradient(float lowY, float lowShade, float highY, float highShade) const {
    // The two heights must differ. From 0.8 at height 0 to 1 at height 2, a corner at height 1
    // gets 0.9.
    return Tinted([&](Vec3 at) { return Color{}.Shaded(Lerp(lowShade, highShade, (at.y - lowY) / (highY - lowY))); });
}

Model Model::Dappled(float amount, int seed) const {
    // Draws once per face in list order, so a face inserted early changes the shade of those after
    // it.
    RandomStream random(seed);
    Model result = *this;
    for (Face& face : result.faces) {
        const float shade = 1 + random.Range(-amount, amount);
        for (Vertex& vertex : face) vertex.color = vertex.color.Shaded(shade);
    }
    return result;
}

Model Model::Smooth(float degrees) const {
    // Warping by nothing restores flat normals, so earlier smoothing does not feed into this one.
    Model result = Warped(std::identity{});
    std::unordered_map<Int3, std::vector<Vec3>> meeting;
    for (const Face& face : result.faces)
        for (const Vertex& vertex : face) meeting[Welded(vertex.position)].push_back(vertex.normal);
    const float limit = std::cos(glm::radians(degrees));
    return result.WithVertices([&](Vertex& vertex) {
        Vec3 sum(0);
        // Sums the flat normals of faces that meet here and bend by no more than the limit. At 65
        // degrees the limit is about 0.42: the sides of an eight-sided cylinder, 45 degrees apart,
        // blend at 0.71, while a box's edges, at 0, stay sharp. The corner's own normal is among
        // them, so the sum has something to start from.
        for (Vec3 normal : meeting[Welded(vertex.position)])
            if (glm::dot(normal, vertex.normal) >= limit) sum += normal;
        vertex.normal = Normalized(sum);
    });
}

MeshPtr Model::Build() const {
    auto mesh = std::make_shared<Mesh>();
    std::size_t corners = 0;
    for (const Face& face : faces) corners += face.size();
    mesh->vertices.reserve(corners);
    for (const Face& face : faces) {
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        mesh->vertices.insert(mesh->vertices.end(), face.begin(), face.end());
        // Fans each face out from its first corner, which is valid because faces are convex: a
        // quad gives 0, 1, 2 and 0, 2, 3, counted from `first`.
        for (std::uint32_t i = 2; i < face.size(); ++i)
            mesh->indices.insert(mesh->indices.end(), {first, first + i - 1, first + i});
    }
    return mesh;
}

}  // namespace hamletry
