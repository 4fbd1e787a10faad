#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace hamletry {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Color color;
    float glow = 1;            ///< How much of the material's emission this vertex gives off.
    std::uint8_t pattern = 0;  ///< The layer of the material's `patterns` that is painted over it.
};

/// A stretch of a mesh's indices that is drawn with one material.
struct SubMesh {
    std::uint32_t firstIndex = 0, indexCount = 0;
};

/// Triangles. The front of one is where `cross(b - a, c - a)` points.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;  ///< Empty: the whole mesh is one.

    std::size_t TriangleCount() const { return indices.size() / 3; }
    Bounds CalculateBounds() const;
    /// Gives each vertex the mean normal of the triangles that share it.
    void RecalculateNormals();
};

/// Meshes are shared. Whoever changes one after handing it out hands it out again (`SetMesh`).
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace hamletry
