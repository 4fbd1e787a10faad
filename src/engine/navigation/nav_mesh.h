#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace hamletry {

/// The ground on which a walker of a given size fits, as convex polygons.
struct NavMesh {
    struct Settings {
        float cellSize = 1, cellHeight = 0.25f;
        float agentHeight = 1.5f, agentRadius = 0;
        float stepHeight = 0.5f, steepestSlope = 45;
    };

    std::vector<std::vector<Vec3>> polygons;

    /// From the triangles of `ground`, in world space, that lie inside `volume`. Throws when the builder fails.
    static NavMesh Build(const Mesh& ground, const Bounds& volume, const Settings& settings);
};

}  // namespace hamletry
