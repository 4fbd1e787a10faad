/*
 * Merges faces greedily. Simplified feeds them one at a time to Absorb, which tries Joined against
 * the faces kept so far; Joined needs matching looks and a shared edge, and ConvexCorners turns
 * down a concave result. A joined face starts over against the rest, so joins can cascade, and the
 * outcome can depend on the order of the faces.
 */
#include "content/kit/simplify.h"

#include <algorithm>
#include <optional>

namespace hamletry {
namespace {

using Face = Model::Face;

constexpr float Tolerance = 1e-4f;

bool Near(Vec3 a, Vec3 b) { return glm::distance(a, b) < Tolerance; }

bool LooksLike(const Face& face, const Vertex& sample) {
    return std::ranges::all_of(face, [&](const Vertex& vertex) {
        return Near(vertex.normal, sample.normal) && vertex.color == sample.color && vertex.pattern == sample.pattern &&
               vertex.glow == sample.glow;
    });
}

/// The corners at which an outline really turns; nothing if it is concave.
std::optional<Face> ConvexCorners(const Face& outline) {
    Face corners;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3 in = outline[i].position - outline[(i + outline.size() - 1) % outline.size()].position;
        const Vec3 out = outline[(i + 1) % outline.size()].position - outline[i].position;
        // The sine of the turn, since both edges have unit length; its sign tells left from right
        // about the normal.
        const float turn = glm::dot(glm::cross(Normalized(in), Normalized(out)), outline[i].normal);
        if (turn < -Tolerance) return std::nullopt;
        // Straight corners are dropped: two equal squares side by side join into six corners, of
        // which four remain.
        if (turn > Tolerance) corners.push_back(outline[i]);
    }
    return corners;
}

std::optional<Face> Joined(const Face& a, const Face& b) {
    if (!LooksLike(b, a[0]) || !LooksLike(a, a[0])) return std::nullopt;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Faces wound alike run along a shared edge in opposite directions, so the start of
            // a's edge must meet the end of b's.
            if (!Near(a[i].position, b[(j + 1) % b.size()].position)) continue;
            if (!Near(b[j].position, a[(i + 1) % a.size()].position)) continue;
            Face outline;
            for (std::size_t step = 1; step < a.size(); ++step) outline.push_back(a[(i + step) % a.size()]);
            for (std::size_t step = 1; step < b.size(); ++step) outline.push_back(b[(j + step) % b.size()]);
            return ConvexCorners(outline);
        }
    return std::nullopt;
}

void Absorb(Face face, std::vector<Face>& faces) {
    for (auto other = faces.begin(); other != faces.end(); ++other)
        if (std::optional<Face> joined = Joined(face, *other)) {
            faces.erase(other);
            // The erase has made `other` invalid, so the loop must be left here; each join
            // shortens the list, so this ends.
            return Absorb(std::move(*joined), faces);
        }
    faces.push_back(std::move(face));
}

}  // namespace

Model Simplified(const Model& model) {
    std::vector<Face> faces;
    for (const Face& face : model.Faces()) Absorb(face, faces);
    return Model(std::move(faces));
}

}  // namespace hamletry
