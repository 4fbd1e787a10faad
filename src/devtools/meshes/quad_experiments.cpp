/*
 * Builds unit quads, from plain vertex lists for DrawQuad and from packed streams for the other
 * two components. PackedQuad writes the attributes into the chosen layout, and Unpack turns them
 * into a mesh that a renderer takes.
 */
#include "devtools/meshes/quad_experiments.h"

#include "engine/core/log.h"

namespace hamletry {
namespace {

// These serve as UVs too. Every index list below counts on this order.
const Vec2 QuadCorners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

}  // namespace

VertexStreams PackedQuad(StreamLayout layout) {
    using enum VertexStreams::Attribute;
    using enum VertexStreams::Format;
    // A step of 0 puts all four attributes in stream 0, at 36 bytes a vertex; a step of 1 spreads
    // them over the streams 0 to 3.
    const int step = layout == StreamLayout::Separate ? 1 : 0;
    VertexStreams quad({{Position, Float32, 3, 0},
                        {Normal, Float32, 3, step},
                        {Tangent, Float16, 4, 2 * step},
                        {TexCoord, Float16, 2, 3 * step}},
                       4);
    for (int vertex = 0; vertex < 4; ++vertex) {
        quad.Set(Position, vertex, {QuadCorners[vertex], 0, 0});
        quad.Set(Normal, vertex, {Axis::Back, 0});
        quad.Set(Tangent, vertex, {1, 0, 0, -1});
        quad.Set(TexCoord, vertex, {QuadCorners[vertex], 0, 0});
    }
    quad.indices = {0, 2, 1, 1, 2, 3};
    quad.name = "surfaceMesh";
    return quad;
}

void DrawQuad::DrawOne() {
    // Laying the quad flat swaps its two axes, which mirrors it. The triangles therefore run the
    // other way round than in DrawUpright, to face along their normal.
    Mesh mesh{.indices{0, 1, 2, 1, 3, 2}};
    for (const Vec2 corner : QuadCorners) mesh.vertices.push_back({{corner.y, 0, corner.x}, Axis::Up, corner});
    const Bounds bounds = mesh.CalculateBounds();
    Log::Info("new Mesh: centre {}, extents {}", bounds.Center(), bounds.Extents());
    Show(std::move(mesh));
}

void DrawQuad::DrawUpright() {
    Mesh mesh{.indices{0, 2, 1, 2, 3, 1}};
    for (const Vec2 corner : QuadCorners) mesh.vertices.push_back({{corner, 0}, Axis::Back, corner});
    Show(std::move(mesh));
}

void DrawQuad::Show(Mesh mesh) {
    // The object must already have a renderer; its material is replaced by a default one.
    const Ref<MeshRenderer> renderer = Owner().Get<MeshRenderer>();
    renderer->SetMesh(std::make_shared<const Mesh>(std::move(mesh)));
    renderer->SetMaterial({});
}

void MeshGenerator::GenerateSurfaceMesh() {
    const VertexStreams quad = PackedQuad(StreamLayout::Separate);
    CreateSurfaceMeshObject(quad.name);
    CreateSurfaceMesh(quad);
}

void MeshGenerator::CreateSurfaceMeshObject(std::string name) {
    // Without this, each time the component is enabled would leave another surface behind.
    if (_surfaceTransform) _surfaceTransform->Destroy();
    _surfaceTransform = Owner().AddChild(std::move(name));
    _surfaceMeshRenderer = _surfaceTransform->Add<MeshRenderer>(nullptr, _defaultMeshMaterial);
}

void AdvancedSingleStreamProceduralMesh::OnEnable() {
    _meshRenderer = Owner().Get<MeshRenderer>();
    _meshRenderer->SetMesh(PackedQuad(StreamLayout::Interleaved).Unpack());
}

}  // namespace hamletry
