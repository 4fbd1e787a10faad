/*
 * Works out a mesh's bounds and its smooth normals from the vertices and indices.
 */
#include "engine/render/mesh.h"

namespace hamletry {

Bounds Mesh::CalculateBounds() const {
    if (vertices.empty()) return {};
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) bounds.Encapsulate(vertex.position);
    return bounds;
}

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = Vec3(0);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // Its length is twice the triangle's area, so larger triangles pull harder on a shared
        // vertex until the sum is normalized.
        const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    for (Vertex& vertex : vertices) vertex.normal = Normalized(vertex.normal);
}

}  // namespace hamletry
