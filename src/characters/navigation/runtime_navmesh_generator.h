#pragma once

#include "engine/navigation/nav_mesh_surface.h"

namespace hamletry {

/// Keeps the engine's navigation mesh in step with the tiles. The characters walk the `PathfindingSystem` instead.
class RuntimeNavmeshGenerator : public Component {
public:
    static inline Ref<RuntimeNavmeshGenerator> Instance;
    static inline Event<> OnNavMeshUpdatedEvent;

    Ref<NavMeshSurface> surface;

    /// Rebuilds in half a second.
    void UpdateNavMesh();
    void BuildNavMesh();

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace hamletry
