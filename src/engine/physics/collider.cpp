/*
 * Casts rays against single colliders and keeps the collision world informed of them. Raycast
 * takes the ray into the object's own space as a finite segment, lets the shape's Cross find the
 * entry as a fraction of it, and brings the result back to world space, so shapes need not know
 * the object's transform. Enabling adds a collider to the collision world, disabling removes it,
 * and moving marks it for a later refit.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collision_world.h"
#include "engine/scene/object.h"

namespace hamletry {
namespace {

class NearestFrontFace : public btTriangleRaycastCallback {
public:
    NearestFrontFace(Vec3 from, Vec3 to)
        : btTriangleRaycastCallback(ToBullet(from), ToBullet(to), kF_FilterBackfaces) {}

    int triangle = -1;
    Vec3 normal{0};

private:
    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int triangleIndex) override {
        triangle = triangleIndex;
        normal = FromBullet(hitNormal);
        // Bullet keeps the returned fraction as its new limit and reports only nearer hits, so the
        // last report is the nearest.
        return fraction;
    }
};

// A multiple of three, so no triangle straddles two runs. A mesh of 70 triangles has 210 indices
// and runs that start at 0, 96 and 192.
constexpr std::size_t IndicesInRun = 3 * 32;

std::vector<Bounds> BoundsOfRuns(const Mesh& mesh) {
    std::vector<Bounds> runs;
    for (std::size_t first = 0; first < mesh.indices.size(); first += IndicesInRun) {
        Vec3 low = mesh.vertices[mesh.indices[first]].position, high = low;
        for (std::size_t i = first; i < std::min(first + IndicesInRun, mesh.indices.size()); ++i) {
            low = glm::min(low, mesh.vertices[mesh.indices[i]].position);
            high = glm::max(high, mesh.vertices[mesh.indices[i]].position);
        }
        runs.push_back({low, high});
    }
    return runs;
}

bool MayCross(const Bounds& bounds, Vec3 from, Vec3 to) {
    // Bullet lets a ray hit a hair outside a triangle.
    const float margin = 0.01f * glm::length(bounds.Size());
    btScalar fraction = 1;
    btVector3 normal;
    return btRayAabb(ToBullet(from), ToBullet(to), ToBullet(bounds.min - margin), ToBullet(bounds.max + margin),
                     fraction, normal);
}

}  // namespace

std::optional<RayHit> Collider::Raycast(const Ray& ray) {
    const Mat4& toWorld = Owner().LocalToWorld();
    // An object flattened to no volume has no inverse matrix, so it cannot be hit.
    if (std::abs(glm::determinant(glm::mat3(toWorld))) < 1e-12f) return std::nullopt;
    // The shortest segment that is sure to pass the shape keeps the fraction precise.
    const Bounds bounds = WorldBounds();
    // With the centre 10 away and a diagonal of 2, the segment is 13 long. The extra 1 gives it a
    // length even when both are zero.
    const float reach = glm::distance(ray.origin, bounds.Center()) + glm::length(bounds.Size()) + 1;
    const Mat4 toLocal = glm::inverse(toWorld);
    const auto crossing = Cross(toLocal * Vec4(ray.origin, 1), toLocal * Vec4(ray.At(reach), 1));
    if (!crossing) return std::nullopt;
    const float distance = crossing->fraction * reach;
    // Normals go by the transposed inverse, which keeps them square to the surface under uneven
    // scaling; toLocal is that inverse already.
    const Vec3 normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * crossing->normal);
    return RayHit{this, ray.At(distance), normal, distance, crossing->triangleIndex};
}

Bounds Collider::WorldBounds() const { return LocalBounds().Transformed(Owner().LocalToWorld()); }

void Collider::OnEnable() { CollisionWorld::Add(*this); }
void Collider::OnDisable() { CollisionWorld::Remove(*this); }
void Collider::OnMoved() { CollisionWorld::Refit(*this); }

std::optional<Collider::Crossing> BoxCollider::Cross(Vec3 from, Vec3 to) const {
    const Bounds box = LocalBounds();
    btScalar fraction = 1;
    btVector3 normal(0, 0, 0);
    if (!btRayAabb(ToBullet(from), ToBullet(to), ToBullet(box.min), ToBullet(box.max), fraction, normal))
        return std::nullopt;
    if (normal.isZero()) return std::nullopt;  // The ray starts inside.
    // Only the axis comes from Bullet's normal; the sign is set against the ray, so one travelling
    // along +x gets -x.
    const Vec3 axis = glm::abs(FromBullet(normal));
    return Crossing{fraction, -axis * glm::sign(to - from)};
}

std::optional<Collider::Crossing> SphereCollider::Cross(Vec3 from, Vec3 to) const {
    const Vec3 direction = glm::normalize(to - from);
    const float nearest = glm::dot(center - from, direction);
    const Vec3 miss = from + direction * nearest - center;
    const float halfChordSquared = radius * radius - glm::dot(miss, miss);
    if (halfChordSquared < 0) return std::nullopt;
    // With radius 0.5, a centre 3 ahead and a miss of 0.3, the half chord is 0.4 and the entry is
    // at 2.6.
    const float entry = nearest - std::sqrt(halfChordSquared);
    // Negative when the ray starts inside the sphere or has already passed it; neither counts as a
    // hit.
    if (entry < 0) return std::nullopt;
    return Crossing{entry / glm::distance(from, to), from + direction * entry - center};
}

void MeshCollider::SetMesh(MeshPtr value) {
    mesh = std::move(value);
    runs = mesh ? BoundsOfRuns(*mesh) : std::vector<Bounds>();
    bounds = runs.empty() ? Bounds{} : runs.front();
    for (const Bounds& run : runs) bounds = {glm::min(bounds.min, run.min), glm::max(bounds.max, run.max)};
    // Refit throws for a collider that the collision world does not hold.
    if (IsLive()) OnMoved();
}

std::optional<Collider::Crossing> MeshCollider::Cross(Vec3 from, Vec3 to) const {
    NearestFrontFace nearest(from, to);
    const auto corner = [this](std::size_t index) { return ToBullet(mesh->vertices[mesh->indices[index]].position); };
    // Without a mesh there are no runs, so the null pointer is never read.
    for (std::size_t run = 0; run < runs.size(); ++run) {
        if (!MayCross(runs[run], from, to)) continue;
        const std::size_t end = std::min((run + 1) * IndicesInRun, mesh->indices.size());
        for (std::size_t i = run * IndicesInRun; i + 2 < end; i += 3) {
            btVector3 corners[] = {corner(i), corner(i + 1), corner(i + 2)};
            nearest.processTriangle(corners, 0, static_cast<int>(i / 3));
        }
    }
    if (nearest.triangle < 0) return std::nullopt;
    return Crossing{nearest.m_hitFraction, nearest.normal, nearest.triangle};
}

}  // namespace hamletry
