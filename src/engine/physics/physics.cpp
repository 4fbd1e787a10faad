/*
 * Ray queries let `CollisionWorld` find the candidates, while each collider works out its own hit.
 * Pointer and trigger steps come from comparing the new state with the one kept from the last
 * call. Both kept states are replaced before a component hears of the change.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/collision_world.h"
#include "engine/scene/object.h"

namespace hamletry {
namespace {

Ref<Object> pointedAt;
CollisionWorld::Contacts lastContacts;

// The size and the element are read afresh on each turn, because an iterator could dangle once the
// list grows.
template <class... Args>
void Tell(const Object& object, void (Component::*step)(Args&...), Args&... args) {
    // A step may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        // Liveness is asked just before the call, so a component that an earlier one's step has
        // switched off is passed over.
        if (component.IsLive()) Guarded([&] { (component.*step)(args...); });
    }
}

void TellBoth(const CollisionWorld::Contact& contact, void (Component::*step)(Collider&)) {
    // Contacts are kept between calls, and one with an end that has become null is told to neither
    // side.
    if (!contact.first || !contact.second) return;
    Tell(contact.first->Owner(), step, *contact.second);
    Tell(contact.second->Owner(), step, *contact.first);
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
    return CollisionWorld::NearestAlong(ray, maxDistance, layers, [&](Collider& collider) -> std::optional<RayHit> {
        if (!(layers & Layers::Mask(collider.Owner().layer))) return std::nullopt;
        return collider.Raycast(ray);
    });
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, LayerMask layers, float maxDistance) {
    std::vector<RayHit> hits;
    for (Collider* collider : CollisionWorld::Along(ray, maxDistance)) {
        if (!(layers & Layers::Mask(collider->Owner().layer))) continue;
        // The limit is held against the exact hit, since `Along` yields colliders and not
        // distances.
        if (const auto hit = collider->Raycast(ray); hit && hit->distance <= maxDistance) hits.push_back(*hit);
    }
    // Being stable, the sort leaves hits at equal distances in the order in which `Along` gave
    // them.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

void Physics::PointAt(Collider* collider) {
    Object* object = collider ? &collider->Owner() : nullptr;
    // Objects are compared, not colliders, so moving between two colliders of one object tells
    // nothing.
    if (object == pointedAt.Get()) return;
    if (const Ref<Object> left = std::exchange(pointedAt, object)) Tell(*left, &Component::OnPointerExit);
    if (object) Tell(*object, &Component::OnPointerEnter);
}

void Physics::UpdateTriggers() {
    // A new contact gets Enter and Stay in the same call, a lasting one Stay alone, and a vanished
    // one Exit alone. All exits come before the first enter.
    const auto before = std::exchange(lastContacts, CollisionWorld::CurrentContacts());
    for (const auto& [key, contact] : before)
        if (!lastContacts.contains(key)) TellBoth(contact, &Component::OnTriggerExit);
    for (const auto& [key, contact] : lastContacts) {
        if (!before.contains(key)) TellBoth(contact, &Component::OnTriggerEnter);
        TellBoth(contact, &Component::OnTriggerStay);
    }
}

}  // namespace hamletry
