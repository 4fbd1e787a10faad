#include "engine/physics/collision_world.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAlignedAllocator.h>

#include "engine/core/memory_reserve.h"
#include "engine/physics/bullet_math.h"
#include "engine/scene/object.h"

namespace hamletry::CollisionWorld {
namespace {

/// The tree has no use for a ray without an end.
constexpr float LongestRay = 1e5f;
/// A leaf is padded, and a mesh may be hit a hair outside its bounds: a box entered this much beyond the nearest hit
/// may still hold one as near.
constexpr float HitSlack = 0.02f;

struct Body {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;
    btDbvt* tree = nullptr;
    btDbvtNode* leaf = nullptr;
    int layer = Layers::Default;  ///< Its object's, when the leaf was placed.
    std::vector<Body*> touching;
};

struct World {
    /// By layer, so that a ray that looks for some layers passes the others by.
    std::array<btDbvt, 8 * sizeof(LayerMask)> solids;
    btDbvt triggers;
    std::unordered_map<const Collider*, Body> bodies;
    std::map<std::uint64_t, Body*> misplaced, unpaired;  ///< Changed since their leaf, or their contacts, were found.
    Contacts contacts;
    std::uint64_t lastSerial = 0;
};

/// Bullet does not look for a null that its allocator returns. Both allocators are `std::malloc`'s, so that a block
/// of either may be freed by the other.
const bool withOurAllocator = (btAlignedAllocSetCustom(MemoryReserve::Allocate, std::free), true);

World world;

struct Collector : btDbvt::ICollide {
    std::vector<Body*> found;

    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Body*>(leaf->data)); }
};

/// A box or a sphere as it stands in the world.
class Convex {
public:
    explicit Convex(const Collider& collider)
        : isSphere(dynamic_cast<const SphereCollider*>(&collider)),
          halfSize(HalfSize(collider)),
          box(ToBullet(halfSize)),
          sphere(std::max({halfSize.x, halfSize.y, halfSize.z})),
          place(ToBullet(collider.Owner().Rotation()),
                ToBullet(collider.Owner().TransformPoint(collider.LocalBounds().Center()))) {
        box.setMargin(0);
    }

    bool Overlaps(const Convex& other) const {
        btGjkEpaSolver2::sResults gap;
        const bool apart = btGjkEpaSolver2::Distance(&Shape(), place, &other.Shape(), other.place, {1, 0, 0}, gap);
        // Bullet keeps a sphere as a point with a margin, and leaves margins out of the distance.
        return !apart || gap.distance < Shape().getMargin() + other.Shape().getMargin();
    }

private:
    static Vec3 HalfSize(const Collider& collider) {
        const glm::mat3 axes(collider.Owner().LocalToWorld());
        return collider.LocalBounds().Extents() *
               Vec3(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    }
    const btConvexShape& Shape() const { return isSphere ? static_cast<const btConvexShape&>(sphere) : box; }

    bool isSphere;
    Vec3 halfSize;
    btBoxShape box;
    btSphereShape sphere;
    btTransform place;
};

bool Notices(const Collider& trigger, const Collider& other) {
    return trigger.isTrigger && (trigger.triggeredBy & Layers::Mask(other.Owner().layer));
}

bool IsConvex(const Collider& collider) { return !dynamic_cast<const MeshCollider*>(&collider); }

bool InContact(const Collider& a, const Collider& b) {
    if (&a.Owner() == &b.Owner() || !(Notices(a, b) || Notices(b, a))) return false;
    return IsConvex(a) && IsConvex(b) && Convex(a).Overlaps(Convex(b));
}

void DropLeaf(Body& body) {
    if (body.leaf) body.tree->remove(std::exchange(body.leaf, nullptr));
}

void PlaceLeaves() {
    for (const auto& [serial, body] : std::exchange(world.misplaced, {})) {
        DropLeaf(*body);
        const Bounds bounds = body->collider->WorldBounds();
        // The padding gives flat shapes a volume.
        const auto volume = btDbvtVolume::FromMM(ToBullet(bounds.min - 0.01f), ToBullet(bounds.max + 0.01f));
        body->layer = body->collider->Owner().layer;
        body->tree = body->collider->isTrigger ? &world.triggers : &world.solids.at(body->layer);
        body->leaf = body->tree->insert(volume, body);
    }
}

void Unpair(Body& body) {
    for (Body* other : std::exchange(body.touching, {})) {
        std::erase(other->touching, &body);
        world.contacts.erase(std::minmax(body.serial, other->serial));
    }
}

void Pair(Body& body) {
    Collector near;
    world.triggers.collideTV(world.triggers.m_root, body.leaf->volume, near);
    if (body.collider->isTrigger)
        for (btDbvt& solids : world.solids) solids.collideTV(solids.m_root, body.leaf->volume, near);
    for (Body* other : near.found) {
        if (!InContact(*body.collider, *other->collider)) continue;
        body.touching.push_back(other);
        other->touching.push_back(&body);
        world.contacts[std::minmax(body.serial, other->serial)] = {body.collider, other->collider};
    }
}

/// How far along the ray it enters the box, when it does within `reach`.
std::optional<float> Entry(const btDbvtVolume& box, const Ray& ray, float reach) {
    float entry = 0, exit = reach;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis], direction = ray.direction[axis];
        const float low = box.Mins()[axis], high = box.Maxs()[axis];
        if (direction == 0) {
            if (origin < low || origin > high) return std::nullopt;
            continue;
        }
        const float toLow = (low - origin) / direction, toHigh = (high - origin) / direction;
        entry = std::max(entry, std::min(toLow, toHigh));
        exit = std::min(exit, std::max(toLow, toHigh));
        if (entry > exit) return std::nullopt;
    }
    return entry;
}

}  // namespace

void Add(Collider& collider) {
    world.bodies[&collider] = {&collider, ++world.lastSerial};
    Refit(collider);
}

void Remove(Collider& collider) {
    Body& body = world.bodies.at(&collider);
    Unpair(body);
    DropLeaf(body);
    world.misplaced.erase(body.serial);
    world.unpaired.erase(body.serial);
    world.bodies.erase(&collider);
}

void Refit(Collider& collider) {
    Body& body = world.bodies.at(&collider);
    world.misplaced[body.serial] = world.unpaired[body.serial] = &body;
}

std::vector<Collider*> Along(const Ray& ray, float maxDistance) {
    PlaceLeaves();
    Collector passed;
    const Vec3 end = ray.At(std::min(maxDistance, LongestRay));
    if (end != ray.origin)
        for (const btDbvt& solids : world.solids)
            btDbvt::rayTest(solids.m_root, ToBullet(ray.origin), ToBullet(end), passed);
    std::ranges::sort(passed.found, {}, &Body::serial);
    std::vector<Collider*> colliders;
    for (const Body* body : passed.found) colliders.push_back(body->collider);
    return colliders;
}

std::optional<RayHit> NearestAlong(const Ray& ray, float maxDistance, LayerMask layers, const HitTest& hitOf) {
    PlaceLeaves();
    if (!(maxDistance > 0)) return std::nullopt;  // as a ray without a length passes no bounds
    std::optional<RayHit> nearest;
    std::uint64_t nearestSerial = 0;
    float reach = std::min(maxDistance, LongestRay);
    const auto nearer = [&](const RayHit& hit, const Body& body) {
        if (!nearest) return true;
        return hit.distance < nearest->distance || (hit.distance == nearest->distance && body.serial < nearestSerial);
    };
    std::vector<std::pair<float, const btDbvtNode*>> boxes;
    const auto visit = [&](const btDbvtNode* node) {
        if (const auto entry = node ? Entry(node->volume, ray, reach + HitSlack) : std::nullopt)
            boxes.emplace_back(*entry, node);
    };
    for (std::size_t layer = 0; layer < world.solids.size(); ++layer)
        if (layers & Layers::Mask(static_cast<int>(layer))) visit(world.solids[layer].m_root);
    while (!boxes.empty()) {
        const auto [entry, node] = boxes.back();
        boxes.pop_back();
        if (entry > reach + HitSlack) continue;
        if (node->isinternal()) {
            // The nearer child is looked at first, so that the nearest hit soon rules out what lies behind it.
            const std::size_t first = boxes.size();
            visit(node->childs[0]);
            visit(node->childs[1]);
            if (boxes.size() == first + 2 && boxes[first].first < boxes[first + 1].first)
                std::swap(boxes[first], boxes[first + 1]);
            continue;
        }
        Body& body = *static_cast<Body*>(node->data);
        // An object that has changed its layer since is filed anew at the next question.
        if (body.collider->Owner().layer != body.layer) world.misplaced[body.serial] = &body;
        const auto hit = hitOf(*body.collider);
        if (!hit || hit->distance > maxDistance || !nearer(*hit, body)) continue;
        nearest = hit;
        nearestSerial = body.serial;
        reach = std::min(reach, hit->distance);
    }
    return nearest;
}

const Contacts& CurrentContacts() {
    PlaceLeaves();
    for (const auto& [serial, body] : std::exchange(world.unpaired, {})) {
        Unpair(*body);
        Pair(*body);
    }
    return world.contacts;
}

}  // namespace hamletry::CollisionWorld
