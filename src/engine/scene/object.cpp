/*
 * Keeps the scene's tree and each object's place in it. Siblings form a linked list under a parent
 * that deletes them, and a parentless root holds the top objects. World matrices are cached: a
 * change marks the object and its descendants as moved, and the next read computes the matrix
 * again, parents first. Activity also spreads downwards, but the components it affects are
 * gathered first and handed to Scene once the flags are settled.
 */
#include "engine/scene/object.h"

#include "engine/scene/scene.h"
#include "engine/time/scheduler.h"

namespace hamletry {
namespace {

/// The rotation as it looks in the mirrors of a scale's negative axes.
Quat Mirrored(Quat rotation, Vec3 scale) {
    // A mirror keeps the turn about its own axis and reverses the other two: with scale (-1, 1,
    // 1), a yaw of 90 degrees becomes -90. A zero scale counts as positive.
    const Vec3 sign(scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1, scale.z < 0 ? -1 : 1);
    return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

/// Right angles give exact matrices, so that pieces on a grid meet without a hairline.
glm::mat3 RotationMatrix(Quat rotation) {
    glm::mat3 matrix = glm::mat3_cast(rotation);
    for (int column = 0; column < 3; ++column) {
        const Vec3 rounded = glm::round(matrix[column]);
        if (glm::all(glm::lessThan(glm::abs(matrix[column] - rounded), Vec3(1e-6f)))) matrix[column] = rounded;
    }
    return matrix;
}

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
    Object& holder = parent ? *parent : Scene::MutableRoot();
    Object& object = *new Object(std::move(name));
    holder.Append(object);
    // Under an inactive parent the object starts inactive, while activeSelf stays true, so it
    // becomes active together with the parent.
    object.active = holder.active;
    return object;
}

Object& Object::AddChild(std::string childName, Vec3 position) {
    return Create(std::move(childName), this).SetLocalPosition(position);
}

// Does not unlink the object from its parent, so whoever deletes a linked object must call Unlink
// first.
Object::~Object() {
    Expire();
    components.clear();
    DeleteChildren();
}

void Object::Append(Object& child) {
    child.parent = this;
    child.previousSibling = lastChild;
    child.nextSibling = nullptr;
    (lastChild ? lastChild->nextSibling : firstChild) = &child;
    lastChild = &child;
}

// Needs a parent, as the first or last child is recorded there. The parent pointer itself is left
// as it was.
void Object::Unlink() {
    (previousSibling ? previousSibling->nextSibling : parent->firstChild) = nextSibling;
    (nextSibling ? nextSibling->previousSibling : parent->lastChild) = previousSibling;
    previousSibling = nextSibling = nullptr;
}

void Object::DeleteChildren() {
    while (Object* child = firstChild) {
        child->Unlink();
        delete child;
    }
}

void Object::Destroy() {
    // Only the first call queues the object; the deletion waits for Scene::DestroyDoomed, so
    // callers further up the stack can still use it.
    if (!std::exchange(doomed, true)) Scene::Doom(*this);
}

void Object::DestroyAfter(float seconds) { Scheduler::DestroyLater(*this, seconds); }

bool Object::IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }

Component& Object::Attach(std::unique_ptr<Component> component, Component::Steps& steps) {
    Component& attached = *components.emplace_back(std::move(component));
    // Owner and steps must be set before Adopt, which wakes the component at once when no build is
    // under way.
    attached.owner = this;
    attached.steps = &steps;
    Scene::Adopt(attached);
    return attached;
}

std::vector<Component*> Object::ComponentsBelow() const {
    std::vector<Component*> all;
    CollectComponents(all);
    return all;
}

void Object::CollectComponents(std::vector<Component*>& all) const {
    for (const auto& component : components) all.push_back(component.get());
    for (Object* child = firstChild; child; child = child->nextSibling) child->CollectComponents(all);
}

void Object::SetActive(bool value) {
    activeSelf = value;
    RefreshActivity();
}

void Object::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    Scene::Wake(affected);
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool shouldBeActive = activeSelf && (!parent || parent->active);
    // An unchanged object ends the descent, because its descendants depend on nothing else that
    // changed. Under an inactive parent, SetActive(false) therefore alters activeSelf alone and
    // reports no components.
    if (active == shouldBeActive) return;
    active = shouldBeActive;
    for (const auto& component : components) affected.push_back(component.get());
    for (Object* child = firstChild; child; child = child->nextSibling) child->SpreadActivity(affected);
}

void Object::SetParent(Object* newParent) {
    Object& holder = newParent ? *newParent : Scene::MutableRoot();
    // Checked before anything is unlinked, so a refused move leaves the tree intact.
    for (const Object* ancestor = &holder; ancestor; ancestor = ancestor->parent)
        if (ancestor == this) throw std::logic_error("An object cannot be its own ancestor.");
    const auto placeOfParent = [this] { return Parent() ? parent->LocalToWorld() : Mat4(1); };
    const Mat4 before = placeOfParent();
    Unlink();
    holder.Append(*this);
    // What keeps its place in the world has not moved, and those who follow it need not hear of it.
    if (placeOfParent() != before) MarkMoved();
    // The new parent may differ in activity from the old one, even when both stand in the same
    // place.
    RefreshActivity();
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> all;
    for (Object* child = firstChild; child; child = child->nextSibling) all.push_back(child);
    return all;
}

Object* Object::Find(std::string_view descendantName) const {
    for (Object* child = firstChild; child; child = child->nextSibling) {
        if (child->name == descendantName) return child;
        if (Object* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

Object& Object::SetLocalPosition(Vec3 value) {
    if (std::exchange(localPosition, value) != value) MarkMoved();
    return *this;
}

Object& Object::SetLocalRotation(Quat value) {
    if (std::exchange(localRotation, value) != value) MarkMoved();
    return *this;
}

Object& Object::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value) MarkMoved();
    return *this;
}

// Climbs to the top of the scene, mirroring the turn by each ancestor's negative axes before
// applying that ancestor's own rotation. The object's own scale plays no part.
Quat Object::Rotation() const {
    LocalToWorld();  // Whoever reads the rotation wants to hear of the next move.
    Quat rotation = localRotation;
    for (const Object* ancestor = Parent(); ancestor; ancestor = ancestor->Parent())
        rotation = ancestor->localRotation * Mirrored(rotation, ancestor->localScale);
    return rotation;
}

Object& Object::SetPosition(Vec3 value) {
    // Under a parent squashed flat by a zero scale there is no inverse, and the local position
    // becomes zero.
    return SetLocalPosition(Parent() ? parent->InverseTransformPoint(value) : value);
}

Object& Object::SetRotation(Quat value) {
    // Undoes Rotation from the outermost ancestor inwards. Mirrored is its own inverse, so the
    // same call serves both ways: under an unrotated parent with scale (-1, 1, 1), a wanted yaw of
    // 90 is stored as -90.
    const auto seenFrom = [&](const auto& self, const Object* ancestor) -> Quat {
        if (!ancestor) return value;
        return Mirrored(glm::inverse(ancestor->localRotation) * self(self, ancestor->Parent()), ancestor->localScale);
    };
    return SetLocalRotation(glm::normalize(seenFrom(seenFrom, Parent())));
}

const Mat4& Object::LocalToWorld() const {
    // The parent's matrix is brought up to date too, so an object whose matrix is current never
    // has an outdated ancestor below the root. MarkMoved relies on this.
    if (std::exchange(moved, false)) {
        const glm::mat3 turn = RotationMatrix(localRotation);
        const Mat4 local(Vec4(turn[0] * localScale.x, 0), Vec4(turn[1] * localScale.y, 0),
                         Vec4(turn[2] * localScale.z, 0), Vec4(localPosition, 1));
        localToWorld = Parent() ? parent->LocalToWorld() * local : local;
    }
    return localToWorld;
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    // Position is subtracted separately, so the 3x3 part is enough: at (10, 0, 0) with scale 2,
    // the world point (14, 0, 0) becomes (2, 0, 0).
    const glm::mat3 linear(LocalToWorld());
    return glm::determinant(linear) == 0 ? Vec3(0) : glm::inverse(linear) * (world - Position());
}

void Object::MarkMoved() {
    // An object already marked has marked descendants, so the walk can stop. Components thus hear
    // of one move, then of no other until somebody reads the matrix again.
    if (std::exchange(moved, true)) return;
    // Descendants come before this object's own components, whose OnMoved may read a child's place
    // and would otherwise get the old matrix.
    for (Object* child = firstChild; child; child = child->nextSibling) child->MarkMoved();
    for (const auto& component : components)
        if (component->live) component->OnMoved();
}

}  // namespace hamletry
