#pragma once

#include <optional>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace hamletry {

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{0}, normal{0};
    float distance = 0;
    int triangleIndex = -1;  ///< Of a mesh collider only.
};

/// A shape that rays can hit, or a volume that notices others. It follows its object, and costs nothing while that
/// stands still. Its fields, and its object's layer, are read when it has been enabled or moved.
class Collider : public Component {
public:
    /// The rays of `Physics` pass through a trigger; boxes and spheres that overlap it cause the `OnTrigger…` steps.
    bool isTrigger = false;
    /// The layers that a trigger notices.
    LayerMask triggeredBy = Layers::All;

    /// Casts against this collider alone, whether or not it is enabled. Only front faces are hit.
    std::optional<RayHit> Raycast(const Ray& ray);
    virtual Bounds LocalBounds() const = 0;
    Bounds WorldBounds() const;

protected:
    /// A hit in the object's own space, at a fraction of a segment.
    struct Crossing {
        float fraction = 0;
        Vec3 normal{0};
        int triangleIndex = -1;
    };

    void OnMoved() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    virtual std::optional<Crossing> Cross(Vec3 from, Vec3 to) const = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 center{0}, size{1};

    Bounds LocalBounds() const override { return Bounds::Around(center, size); }

private:
    std::optional<Crossing> Cross(Vec3 from, Vec3 to) const override;
};

class SphereCollider : public Collider {
public:
    Vec3 center{0};
    float radius = 0.5f;

    Bounds LocalBounds() const override { return Bounds::Around(center, Vec3(2 * radius)); }

private:
    std::optional<Crossing> Cross(Vec3 from, Vec3 to) const override;
};

/// Triangles for rays to hit; it takes no part in triggers. It builds no tree, so changing its mesh is cheap.
class MeshCollider : public Collider {
public:
    const MeshPtr& GetMesh() const { return mesh; }
    void SetMesh(MeshPtr value);
    Bounds LocalBounds() const override { return bounds; }

private:
    std::optional<Crossing> Cross(Vec3 from, Vec3 to) const override;

    MeshPtr mesh;
    Bounds bounds;
    std::vector<Bounds> runs;  ///< Around each run of consecutive triangles, so that a ray can skip most of them.
};

}  // namespace hamletry
