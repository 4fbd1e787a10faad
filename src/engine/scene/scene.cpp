/*
 * Runs the one open scene from a single state record. Each adopted component gets a rising serial
 * number, and is woken at once or, during a build, when the outermost build ends. Enlist then
 * files it by its flags in rosters sorted by serial, which StartPending, Update and LateUpdate go
 * through in order of creation. Objects to be destroyed wait in a queue until DestroyDoomed, and a
 * requested scene change waits for ChangeIfAsked.
 */
#include "engine/scene/scene.h"

#include <map>
#include <optional>

#include <malloc.h>

#include "engine/core/log.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"

namespace hamletry {
namespace {

/// Components by the order in which they were made.
using Roster = std::map<std::uint64_t, Component*>;

struct State {
    std::vector<Scene::Builder> scenes;
    int index = -1;
    std::optional<int> nextIndex;
    bool closing = false;
    std::uint64_t lastSerial = 0;
    std::vector<Component*>* building = nullptr;  ///< Collects the components of the build that is under way.
    Roster starting, updating, lateUpdating;
    std::vector<Ref<Object>> doomed;
};

State state;

/// Points `state.building` at a list for the length of a scope.
class BuildScope {
public:
    explicit BuildScope(std::vector<Component*>* list) : outer(std::exchange(state.building, list)) {}
    // Also runs when a build throws, so state.building cannot keep pointing at a list that is
    // gone.
    ~BuildScope() { state.building = outer; }

private:
    std::vector<Component*>* outer;
};

/// Visits each component of a roster that the visits themselves may change.
template <class Visit>
void Walk(const Roster& roster, Visit visit) {
    for (auto entry = roster.begin(); entry != roster.end();) {
        // The serial is copied because the visit may erase this entry. With serials 3, 5 and 9, if
        // the visit to 5 removes 5 and 9 and adds 12, the walk goes on at 12.
        const auto [serial, component] = *entry;
        Guarded([&] { visit(*component); });
        entry = roster.upper_bound(serial);
    }
}

int CountBelow(const Object& object) {
    int count = 0;
    for (const Object* child : object.Children()) count += 1 + CountBelow(*child);
    return count;
}

}  // namespace

Object& Scene::MutableRoot() {
    // Has no parent, which is how Object::Parent recognises the top of the scene.
    static Object root("Scene");
    return root;
}

void Scene::Register(std::vector<Builder> scenes) { state.scenes = std::move(scenes); }

void Scene::Load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(state.scenes))
        throw std::out_of_range(fmt::format("There is no scene {}.", buildIndex));
    // A later call before the change replaces this one.
    state.nextIndex = buildIndex;
}

int Scene::Index() { return state.index; }

void Scene::Open(const Builder& build) {
    Close();
    // What the old scene freed goes back to the system, rather than wait in the heap for the new one.
    malloc_trim(0);
    Build(build);
    StartPending();
}

void Scene::ChangeIfAsked() {
    if (!state.nextIndex) return;
    // Copied because Close clears the request before the builder runs. Close also resets the
    // current index to -1, so the builder has to set it.
    const int index = *state.nextIndex;
    Open([index] {
        state.index = index;
        state.scenes[index]();
    });
}

bool Scene::IsChangeAsked() { return state.nextIndex.has_value(); }

void Scene::Close() {
    Object& root = MutableRoot();
    state.closing = true;
    TearDown(root);
    root.DeleteChildren();
    Scheduler::DropAll();
    Tween::DropAll();
    Time::Restart();
    // Everything but the registered scenes returns to its defaults, including the rosters, the
    // destruction queue, any pending change and the closing flag.
    state = {.scenes = std::move(state.scenes)};
    // TearDown switched the root off, and new top objects copy its activity.
    root.SetActive(true);
}

bool Scene::IsClosing() { return state.closing; }

void Scene::Build(const Builder& build) {
    // A nested build adds to the outer list, and its components wake with the rest.
    if (state.building) return build();
    std::vector<Component*> built;
    {
        // The scope ends before Wake, so a component added by an OnCreate is woken by Adopt
        // instead of growing the list that Wake is looping over.
        const BuildScope scope(&built);
        build();
    }
    for (Component* component : built) component->held = false;
    Wake(built);
}

std::unique_ptr<Object> Scene::BuildDormant(const std::function<void(Object&)>& build) {
    std::unique_ptr<Object> holder(new Object("Dormant"));
    // Takes the place of any outer build's list and is then dropped, so these components stay
    // held. The holder is not linked to the root either, so Close does not reach it.
    std::vector<Component*> neverWoken;
    const BuildScope scope(&neverWoken);
    build(*holder);
    return holder;
}

int Scene::ObjectCount() { return CountBelow(Root()); }

void Scene::Adopt(Component& component) {
    component.serial = ++state.lastSerial;
    if (state.building) return state.building->push_back(&component);
    component.held = false;
    Wake({&component});
}

void Scene::Wake(const std::vector<Component*>& components) {
    // Two passes, so that every component in the list is created before the first is refreshed.
    for (Component* component : components) component->Create();
    for (Component* component : components) component->Refresh();
}

void Scene::Enlist(Component& component) {
    // Adding a present entry or erasing a missing one changes nothing, so Enlist can be repeated
    // after any change of flags.
    const auto enlist = [&component](Roster& roster, bool member) {
        if (member)
            roster.emplace(component.serial, &component);
        else
            roster.erase(component.serial);
    };
    const bool running = component.live && component.started;
    enlist(state.starting, component.live && !component.started);
    enlist(state.updating, running && component.steps->update);
    enlist(state.lateUpdating, running && component.steps->lateUpdate);
}

void Scene::StartPending() {
    while (!state.starting.empty()) state.starting.begin()->second->Start();
}

void Scene::Update() {
    Walk(state.updating, [](Component& component) {
        component.OnUpdate();
        // The steps record is shared by a whole class; once its flag is false, each of its
        // components leaves the roster after its visit.
        if (!component.steps->update) Enlist(component);
    });
}

void Scene::LateUpdate() {
    Walk(state.lateUpdating, [](Component& component) {
        component.OnLateUpdate();
        if (!component.steps->lateUpdate) Enlist(component);
    });
}

void Scene::Doom(Object& object) { state.doomed.emplace_back(object); }

void Scene::DestroyDoomed() {
    // A callback may doom more objects.
    for (std::size_t i = 0; i < state.doomed.size(); ++i) {
        Object* object = state.doomed[i].Get();
        // Deleting an earlier entry may have taken this one along, as when a parent and its child
        // were both doomed.
        if (!object) continue;
        TearDown(*object);
        object->Unlink();
        delete object;
    }
    state.doomed.clear();
}

void Scene::TearDown(Object& object) {
    // The whole subtree is disabled before the first component is destroyed.
    object.SetActive(false);
    for (Component* component : object.ComponentsBelow()) component->Destroy();
}

}  // namespace hamletry
