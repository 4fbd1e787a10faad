/*
 * Builds objects from a shared recipe, either as live copies in the scene or as one dormant
 * prototype. The prototype is built on first request and kept in the recipe, so all copies of a
 * template see the same one.
 */
#include "engine/scene/template.h"

#include "engine/scene/scene.h"

namespace hamletry {

struct Template::Recipe {
    std::string name;
    Builder build;
    std::unique_ptr<Object> holder;
    Object* prototype = nullptr;
};

Template::Template(std::string name, Builder build) : recipe(new Recipe{std::move(name), std::move(build)}) {}

Template::Recipe& Template::Checked() const {
    if (!recipe) throw std::logic_error("A template that is not set was used.");
    return *recipe;
}

const std::string& Template::Name() const { return Checked().name; }

Object& Template::Instantiate(Object* parent) const {
    Object& copy = Object::Create(Name(), parent);
    Scene::Build([&] { recipe->build(copy); });
    return copy;
}

Object& Template::Instantiate(Vec3 position, Quat rotation, Object* parent) const {
    Object* copy = nullptr;
    // This outer build postpones the waking in the inner Instantiate until position and rotation
    // are set.
    Scene::Build([&] { copy = &Instantiate(parent).SetPosition(position).SetRotation(rotation); });
    return *copy;
}

Object& Template::Prototype() const {
    if (!Checked().holder) {
        recipe->holder = Scene::BuildDormant([this](Object& holder) {
            recipe->prototype = &holder.AddChild(recipe->name);
            recipe->build(*recipe->prototype);
        });
    }
    return *recipe->prototype;
}

}  // namespace hamletry
