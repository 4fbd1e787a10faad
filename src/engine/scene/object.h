#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace hamletry {

/// A thing in the scene: a name, a place in the hierarchy and in space, and components. The scene owns it.
class Object final : public Referable {
public:
    std::string name;
    int layer = Layers::Default;

    /// A new, active object at its parent's origin.
    static Object& Create(std::string name, Object* parent = nullptr);
    Object& AddChild(std::string childName, Vec3 position = Vec3(0));
    ~Object() override;

    /// Destroys the object and its descendants at the end of the frame. Asking twice does no harm.
    void Destroy();
    void DestroyAfter(float seconds);
    /// True once `Destroy` was called on this object or an ancestor.
    bool IsDoomed() const;

    /// Attaches a component. While a scene or a template is being built its `OnCreate` waits for the end of the build,
    /// so its fields can be filled in first; on a live object it runs at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        static Component::Steps stepsOfClass;
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), stepsOfClass));
    }
    /// The first component of a class or interface, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    /// Looks at this object, then depth first at its descendants, active or not.
    template <class T>
    T* GetInChildren() const {
        if (T* found = Get<T>()) return found;
        for (const Object* child = firstChild; child; child = child->nextSibling)
            if (T* found = child->GetInChildren<T>()) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        for (Component* component : ComponentsBelow())
            if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
        return all;
    }
    /// Looks at this object, then at its ancestors.
    template <class T>
    T* GetInParent() const {
        if (T* found = Get<T>()) return found;
        return parent ? parent->GetInParent<T>() : nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    bool IsActiveSelf() const { return activeSelf; }
    /// True when this object and all its ancestors are active.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    /// Null for an object at the top of the scene.
    Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Keeps the local position, rotation and scale. Under a parent that stands just where the last one stood the
    /// object has not moved, and its components are not told of a move.
    void SetParent(Object* newParent);
    std::vector<Object*> Children() const;
    /// The first descendant of that name, depth first, or null.
    Object* Find(std::string_view descendantName) const;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Object& SetLocalPosition(Vec3 value);
    Object& SetLocalRotation(Quat value);
    Object& SetLocalScale(Vec3 value);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    /// Turns forward into the way the object really faces, also under a mirrored ancestor.
    Quat Rotation() const;
    /// The turn about the vertical axis in [0, 360); a right angle is exact.
    float YawAngle() const { return EulerAngles(Rotation()).y; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Object& SetPosition(Vec3 value);
    Object& SetRotation(Quat value);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    friend class Scene;

    explicit Object(std::string name) : name(std::move(name)) {}
    void Append(Object& child);
    /// Takes the object out of its parent's children, and keeps it.
    void Unlink();
    void DeleteChildren();
    Component& Attach(std::unique_ptr<Component> component, Component::Steps& steps);
    std::vector<Component*> ComponentsBelow() const;
    void CollectComponents(std::vector<Component*>& all) const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void MarkMoved();

    // Beside the public layer, so that the object has no padding.
    mutable bool moved = true;
    bool activeSelf = true, active = true, doomed = false;
    Object* parent = nullptr;
    /// The children, which the object owns, are linked through their siblings, so that each costs no list node.
    Object *firstChild = nullptr, *lastChild = nullptr, *previousSibling = nullptr, *nextSibling = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 localPosition{0}, localScale{1};
    Quat localRotation = NoRotation;
    mutable Mat4 localToWorld{1};
};

}  // namespace hamletry
