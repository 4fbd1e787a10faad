#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/object.h"

namespace hamletry {

/// A name and a function that builds an object. Copies share one recipe; a default one is "not set".
/// The function runs for every instance, so it shares meshes instead of modelling them, and draws no random numbers.
class Template {
public:
    using Builder = std::function<void(Object&)>;

    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const Template&) const = default;
    const std::string& Name() const;

    /// Builds a copy and runs its `OnCreate` and `OnEnable` at once; `OnStart` follows later.
    Object& Instantiate(Object* parent = nullptr) const;
    /// The same, with the copy in its place in the world before it wakes.
    Object& Instantiate(Vec3 position, Quat rotation, Object* parent = nullptr) const;

    /// A dormant copy outside the scene, for reading the designer's values.
    Object& Prototype() const;
    /// A component of the dormant copy, or null.
    template <class T>
    T* Get() const {
        return Prototype().Get<T>();
    }

private:
    struct Recipe;
    Recipe& Checked() const;

    std::shared_ptr<Recipe> recipe;
};

}  // namespace hamletry
