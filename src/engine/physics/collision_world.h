#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"

/// Where the enabled colliders are, and which of them overlap. The game asks `Physics` instead.
namespace hamletry::CollisionWorld {

struct Contact {
    Ref<Collider> first, second;
};
/// Keyed by the order in which the two colliders were enabled.
using Contacts = std::map<std::pair<std::uint64_t, std::uint64_t>, Contact>;

void Add(Collider& collider);
void Remove(Collider& collider);
/// Notes that a collider's place or shape has changed.
void Refit(Collider& collider);

/// The colliders that are no triggers and whose bounds a ray passes, oldest first.
std::vector<Collider*> Along(const Ray& ray, float maxDistance);
/// What a ray hits of one collider, if it does.
using HitTest = std::function<std::optional<RayHit>(Collider&)>;
/// The nearest hit of `hitOf` among the colliders of those layers that are no triggers, the oldest of equally near
/// ones: what the nearest of `Along` would be, without looking behind it or at other layers. A collider is filed by its
/// object's layer when it has been enabled or moved.
std::optional<RayHit> NearestAlong(const Ray& ray, float maxDistance, LayerMask layers, const HitTest& hitOf);
/// Every trigger with each collider that it notices.
const Contacts& CurrentContacts();

}  // namespace hamletry::CollisionWorld
