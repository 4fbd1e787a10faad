/*
 * Turns meshes and their materials into world-space triangles that need no further matrix or
 * material colour, and works out which of them may share a draw call. `Bake` picks the indices and
 * material of a part and passes them to `BakeTriangles`, which runs each vertex through a
 * `VertexBaker` and appends the result. `Style::Of` derives the matching style from the same
 * material, so the two must agree on when a texture, ripples or a pattern applies.
 */
#include "engine/render/pieces/geometry.h"

#include <algorithm>
#include <span>

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/layers.h"

namespace hamletry {
namespace {

/// The size of one repeat of the ripples on water that brings none of its own.
constexpr float RippleSize = 9;

/// The directions in which a pattern's u and v run on a face.
std::array<Vec3, 2> PaintAxes(Vec3 normal) {
    const float level = std::sqrt(normal.x * normal.x + normal.z * normal.z);
    // A face that is almost level has no steady direction of its own to run along, and dividing by
    // its tiny `level` would magnify noise.
    if (level < 0.02f) return {Axis::Right, Axis::Forward};
    // For a wall with normal (0, 0, 1) this gives (-1, 0, 0), and the cross product then gives (0,
    // 1, 0), so v runs straight up.
    const Vec3 along = Vec3(-normal.z, 0, normal.x) / level;
    return {along, glm::cross(along, normal)};
}

/// Turns the vertices of one part into baked ones. The corners of a face mostly differ only in their place, so the
/// rest is kept from one to the next.
class VertexBaker {
public:
    // Keeps a reference to the material, which must outlive the baker.
    VertexBaker(const Material& material, Color tint, const Mat4& matrix, bool mirrored)
        : material(material),
          x(matrix[0]),
          y(matrix[1]),
          z(matrix[2]),
          origin(matrix[3]),
          color(material.baseColor * tint) {
        // Cross products of the columns keep normals upright on their faces under uneven scaling,
        // where the matrix itself would tilt them. A mirroring matrix turns their sign, which the
        // factor of -1 undoes. Their length is put right in `Turn`.
        normalMatrix = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrored ? -1.f : 1.f);
        const Color given = material.emissionColor;
        // The strongest channel is the strength, and may exceed 1. Without emission it is 0, and
        // the hue is then never read.
        emission = material.emission ? std::max({given.r, given.g, given.b}) : 0;
        if (emission > 0) emissionHue = given.Shaded(1 / emission);
    }

    BakedVertex operator()(const Vertex& vertex) {
        if (!last || vertex.normal != last->normal) Turn(vertex.normal);
        if (!last || vertex.color != last->color || vertex.glow != last->glow) Shade(vertex);
        // Points into the mesh, whose vertices must stay in place while the baker is in use.
        last = &vertex;
        const Vec3 position = (x * vertex.position.x + y * vertex.position.y) + (z * vertex.position.z + origin);
        return {position, normalAndShine, packedColor, Paint(vertex, position)};
    }

private:
    void Turn(Vec3 ownNormal) {
        const Vec3 turned = normalMatrix * ownNormal;
        // The tiny addend keeps a zero normal at zero instead of dividing by zero.
        const Vec3 normal = turned / std::sqrt(glm::dot(turned, turned) + 1e-30f);
        // `Turn` leaves w alone and `Shade` leaves the rest, so either can run without the other.
        normalAndShine = {normal * 127.f, normalAndShine.w};
        axes = PaintAxes(normal);
    }

    void Shade(const Vertex& vertex) {
        const float glow = std::min(emission * vertex.glow, 1.f);
        const Color own = vertex.color * color;
        packedColor = PackColor(glow > 0 ? own.Mixed(emissionHue.WithAlpha(own.a), glow) : own);
        const float shine = material.shading == Material::Shading::Unlit && glow == 0 ? -1 : glow;
        // The fraction is cut off: a glow of 0.5 is stored as 63, and one below 1/127 becomes 0,
        // which `Geometry::Glows` does not count.
        normalAndShine.w = static_cast<std::int8_t>(shine * 127);
    }

    // A texture goes before ripples, and ripples before a pattern. The latter two are laid out by
    // world position, so they run on across neighbouring pieces that face the same way.
    Vec3 Paint(const Vertex& vertex, Vec3 position) const {
        const auto projected = [&] { return Vec2(glm::dot(position, axes[0]), glm::dot(position, axes[1])); };
        if (material.texture) return {vertex.uv * material.textureScale, 0};
        if (material.shading == Material::Shading::Water) return {projected() / RippleSize, 0};
        if (!material.patterns || vertex.pattern == 0) return Vec3(0);
        return {projected() / material.patterns->worldSize, vertex.pattern};
    }

    const Material& material;
    Vec3 x, y, z, origin;
    glm::mat3 normalMatrix;
    Color color, emissionHue;
    float emission;

    const Vertex* last = nullptr;
    glm::i8vec4 normalAndShine{0};
    glm::u8vec4 packedColor{0};
    std::array<Vec3, 2> axes{};
};

std::span<const std::uint32_t> IndicesOf(const Mesh& mesh, std::size_t part) {
    const std::span all(mesh.indices);
    // A mesh without sub-meshes is one part that uses all its indices.
    if (mesh.subMeshes.empty()) return all;
    return all.subspan(mesh.subMeshes[part].firstIndex, mesh.subMeshes[part].indexCount);
}

// The first match wins: the highlight layer overrides any material, and see-through water or glass
// keeps its own pass instead of becoming `Blended`.
Style::Pass PassOf(const Material& material, int layer) {
    static const int highlights = Layers::Named("highlights");
    if (layer == highlights) return Style::Pass::Highlight;
    if (material.shading == Material::Shading::Water) return Style::Pass::Water;
    if (material.shading == Material::Shading::Glass) return Style::Pass::Glass;
    if (material.baseColor.a < 1) return Style::Pass::Blended;
    return material.shading == Material::Shading::Scenery ? Style::Pass::Scenery : Style::Pass::Opaque;
}

void BakeTriangles(const Mesh& mesh, std::span<const std::uint32_t> indices, const Material& material, Color tint,
                   const Mat4& matrix, Geometry& into) {
    const float volume = glm::determinant(glm::mat3(matrix));
    // Besides zero, this turns away infinite, NaN and vanishingly small volumes.
    if (indices.size() < 3 || !std::isnormal(volume)) return;

    const bool mirrored = volume < 0;
    VertexBaker baker(material, tint, matrix, mirrored);
    // Only the stretch of vertices that the part's indices span is copied, including any in
    // between that it does not use.
    const auto [lowest, highest] = std::ranges::minmax(indices);
    // May wrap below zero, which unsigned sums undo: with 10 vertices present and a lowest index
    // of 25, index 27 still becomes 12.
    const auto shift = static_cast<std::uint32_t>(into.vertices.size()) - lowest;
    for (std::uint32_t i = lowest; i <= highest; ++i) into.vertices.push_back(baker(mesh.vertices[i]));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        into.indices.push_back(indices[i] + shift);
        // Mirroring reverses the winding, so corners 0, 1, 2 are then written as 0, 2, 1.
        into.indices.push_back(indices[i + 1 + mirrored] + shift);
        into.indices.push_back(indices[i + 2 - mirrored] + shift);
    }
}

}  // namespace

Bounds Geometry::CalculateBounds() const {
    // Starting from a vertex keeps the world's origin out of the box.
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const BakedVertex& vertex : vertices) bounds.Encapsulate(vertex.position);
    return bounds;
}

bool Geometry::Glows() const {
    return std::ranges::any_of(vertices, [](const BakedVertex& vertex) { return vertex.normal.w > 0; });
}

Style Style::Of(const Material& material, int layer) {
    const Pass pass = PassOf(material, layer);
    const bool patterned = !material.texture && pass != Pass::Water && pass != Pass::Glass;
    // Relies on the order of `Pass`: only `Opaque` and `Scenery` can cast shadows.
    return {pass, material.castsShadows && pass <= Pass::Scenery, layer, material.texture,
            patterned ? material.patterns : nullptr};
}

std::size_t PartCount(const MeshRenderer& renderer) {
    if (!renderer.GetMesh()) return 0;
    // Three sub-meshes with two materials make two parts.
    return std::min(std::max<std::size_t>(renderer.GetMesh()->subMeshes.size(), 1), renderer.GetMaterials().size());
}

// `part` must be below `PartCount`, as neither the mesh nor the material is checked here.
void Bake(const MeshRenderer& renderer, std::size_t part, const Mat4& matrix, Geometry& into) {
    const Mesh& mesh = *renderer.GetMesh();
    BakeTriangles(mesh, IndicesOf(mesh, part), renderer.GetMaterials()[part], renderer.GetTint(), matrix, into);
}

void Bake(const SkinnedMeshRenderer& renderer, Geometry& into) {
    for (const auto& [mesh, matrix] : renderer.Pose())
        BakeTriangles(*mesh, mesh->indices, renderer.material, {}, matrix, into);
}

glm::u8vec4 PackColor(Color color) {
    // Adding a half makes the cut to whole numbers round to the nearest: 0.5 becomes 128.
    return glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f) * 255.f + 0.5f;
}

}  // namespace hamletry
