#pragma once

#include "devtools/meshes/vertex_streams.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace hamletry {

// Three ways to build a unit quad at run time.

enum class StreamLayout { Separate, Interleaved };
/// The upright unit quad, which looks back (-z), with its four attributes in four streams or in one.
VertexStreams PackedQuad(StreamLayout layout);

/// Fills the mesh renderer of its object from plain arrays.
class DrawQuad : public Component {
public:
    /// A quad that lies flat, as at the start. Logs its bounds.
    void DrawOne();
    void DrawUpright();

private:
    void OnStart() override { DrawOne(); }
    void Show(Mesh mesh);
};

/// Builds the quad from separate streams, on a child of its own.
class MeshGenerator : public Component {
public:
    Material _defaultMeshMaterial;
    Ref<Object> _surfaceTransform;
    Ref<MeshRenderer> _surfaceMeshRenderer;

    /// Takes the place of the surface made before.
    void GenerateSurfaceMesh();

private:
    void OnEnable() override { GenerateSurfaceMesh(); }
    void CreateSurfaceMeshObject(std::string name);
    void CreateSurfaceMesh(const VertexStreams& quad) { _surfaceMeshRenderer->SetMesh(quad.Unpack()); }
};

/// Fills the mesh renderer of its object from one interleaved stream.
class AdvancedSingleStreamProceduralMesh : public Component {
public:
    Ref<MeshRenderer> _meshRenderer;

private:
    void OnEnable() override;
};

}  // namespace hamletry
