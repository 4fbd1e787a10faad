/*
 * Turns ground triangles into convex polygons with Recast. The data passes through a chain of
 * forms, each made from the one before: solid columns of cells, the open floor above them,
 * regions, outlines, and polygons in grid units that are scaled back to world space. Slope,
 * headroom and agent radius remove floor along the way, so the order matters. A step that reports
 * failure throws, and the owning pointers free what was allocated.
 */
#include "engine/navigation/nav_mesh.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include <RecastAlloc.h>
#include <recastnavigation/Recast.h>

#include "engine/core/memory_reserve.h"

namespace hamletry {
namespace {

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The navigation mesh could not be built.");
}

template <class T>
std::unique_ptr<T, void (*)(T*)> Owned(T* allocated, void (*free)(T*)) {
    Require(allocated);
    return {allocated, free};
}

/// Recast gives up a build when its allocator returns null; ours spends the memory reserve first.
void* AllocateForRecast(std::size_t bytes, rcAllocHint) { return MemoryReserve::Allocate(bytes); }
const bool withOurAllocator = (rcAllocSetCustom(AllocateForRecast, std::free), true);

// Rounds up, so a partly filled cell counts: with cells of 0.25, a height of 1.5 is 6 cells and
// 0.6 is 3.
int Cells(float length, float cell) { return static_cast<int>(std::ceil(length / cell)); }

void Rasterize(rcContext& context, const Mesh& ground, const NavMesh::Settings& settings, rcHeightfield& field) {
    std::vector<float> corners;
    for (const Vertex& vertex : ground.vertices)
        corners.insert(corners.end(), {vertex.position.x, vertex.position.y, vertex.position.z});
    const std::vector<int> indices(ground.indices.begin(), ground.indices.end());
    const int cornerCount = static_cast<int>(ground.vertices.size()), count = static_cast<int>(ground.TriangleCount());
    // Areas start at zero, which Recast treats as unwalkable; the marking sets only triangles that
    // face up gently enough. The rest are still rasterized, as obstacles.
    std::vector<unsigned char> areas(count);
    rcMarkWalkableTriangles(&context, settings.steepestSlope, corners.data(), cornerCount, indices.data(), count,
                            areas.data());
    Require(rcRasterizeTriangles(&context, corners.data(), cornerCount, indices.data(), areas.data(), count, field,
                                 Cells(settings.stepHeight, settings.cellHeight)));
}

NavMesh Polygons(const rcPolyMesh& built) {
    // Vertices are whole cells counted from the minimum corner: with cells of 1 by 0.25, (4, 2, 3)
    // lies (4, 0.5, 3) away from it.
    const Vec3 origin(built.bmin[0], built.bmin[1], built.bmin[2]), cell(built.cs, built.ch, built.cs);
    NavMesh mesh;
    for (int number = 0; number < built.npolys; ++number) {
        // Each polygon takes twice nvp entries, corners first and neighbours after. With 6
        // corners, polygon 2 starts at entry 24.
        const unsigned short* indices = built.polys + number * 2 * built.nvp;
        auto& polygon = mesh.polygons.emplace_back();
        for (int corner = 0; corner < built.nvp && indices[corner] != RC_MESH_NULL_IDX; ++corner) {
            const unsigned short* at = built.verts + 3 * indices[corner];
            polygon.push_back(origin + Vec3(at[0], at[1], at[2]) * cell);
        }
    }
    return mesh;
}

}  // namespace

NavMesh NavMesh::Build(const Mesh& ground, const Bounds& volume, const Settings& settings) {
    const int width = Cells(volume.Size().x, settings.cellSize), depth = Cells(volume.Size().z, settings.cellSize);
    // An empty volume or ground yields a mesh without polygons, not an exception.
    if (width <= 0 || depth <= 0 || ground.indices.empty()) return {};
    const int headroom = Cells(settings.agentHeight, settings.cellHeight);
    const int step = Cells(settings.stepHeight, settings.cellHeight);
    rcContext context(false);

    const auto solid = Owned(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, width, depth, &volume.min.x, &volume.max.x, settings.cellSize,
                                settings.cellHeight));
    Rasterize(context, ground, settings, *solid);
    // Must run before the compact field is built, which takes over only walkable spans.
    rcFilterWalkableLowHeightSpans(&context, headroom, *solid);

    const auto open = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, headroom, step, *solid, *open));
    if (settings.agentRadius > 0)
        Require(rcErodeWalkableArea(&context, Cells(settings.agentRadius, settings.cellSize), *open));
    // The zeros ask for no border and let even the smallest region stay.
    Require(rcBuildRegionsMonotone(&context, *open, 0, 0, 0));

    constexpr float OutlineTolerance = 0.5f;
    constexpr int MostCorners = 6;
    const auto outlines = Owned(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *open, OutlineTolerance, 0, *outlines));
    const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *outlines, MostCorners, *polygons));
    return Polygons(*polygons);
}

}  // namespace hamletry
