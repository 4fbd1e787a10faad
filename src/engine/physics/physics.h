#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace hamletry {

/// Questions to all enabled colliders at once. Rays hit front faces only, and pass through triggers.
class Physics {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    static std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers = Layers::All, float maxDistance = Unlimited);
    /// One hit for each collider, nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray, LayerMask layers = Layers::All,
                                          float maxDistance = Unlimited);

    /// The frame loop's parts: they call the `OnPointer…` and `OnTrigger…` steps of enabled components.
    static void PointAt(Collider* collider);
    static void UpdateTriggers();
};

}  // namespace hamletry
