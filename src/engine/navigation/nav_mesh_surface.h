#pragma once

#include <functional>
#include <optional>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace hamletry {

/// Holds the navigation mesh of a volume of the scene.
class NavMeshSurface : public Component {
public:
    std::function<MeshPtr()> ground;  ///< The triangles to build from, in world space.
    NavMesh::Settings settings;

    const Bounds& Volume() const { return volume; }
    /// Drops the mesh. The next one is built when it is read, so a run of edits does not pay for each.
    void SetVolume(const Bounds& value) {
        volume = value;
        mesh.reset();
    }
    const NavMesh& GetNavMesh() {
        if (!mesh) mesh = NavMesh::Build(*ground(), volume, settings);
        return *mesh;
    }

private:
    Bounds volume;
    std::optional<NavMesh> mesh;
};

}  // namespace hamletry
