#pragma once

#include <cstdint>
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
/// Every trigger with each collider that it notices.
const Contacts& CurrentContacts();

}  // namespace hamletry::CollisionWorld
