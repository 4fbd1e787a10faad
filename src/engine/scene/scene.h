#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace hamletry {

/// The one open scene: it owns the objects and calls their components.
class Scene {
public:
    using Builder = std::function<void()>;

    /// The scenes that `Load` can name, by build index.
    static void Register(std::vector<Builder> scenes);
    /// Changes to a registered scene at the end of the frame.
    static void Load(int buildIndex);
    /// The build index of the open scene; -1 for one that was opened directly.
    static int Index();

    /// Closes the open scene and builds another at once: every `OnCreate`, then every `OnEnable`, then every
    /// `OnStart`, each in the order of building. Not for use inside a frame.
    static void Open(const Builder& build);
    /// Disables everything, destroys everything, and drops whatever was made meanwhile.
    static void Close();
    /// True while `Close` runs.
    static bool IsClosing();

    /// Adds objects to the open scene. Their components wake when the outermost `Build` ends.
    static void Build(const Builder& build);

    /// The ancestor of every object in the scene, for searches.
    static const Object& Root() { return MutableRoot(); }
    static int ObjectCount();

    /// The frame loop's steps, in their order.
    static void StartPending();
    static void Update();
    static void LateUpdate();
    static void DestroyDoomed();
    static void ChangeIfAsked();
    /// Whether `Load` has asked for a change that is still to be made.
    static bool IsChangeAsked();

private:
    friend class Component;
    friend class Object;
    friend class Template;

    static Object& MutableRoot();
    static std::unique_ptr<Object> BuildDormant(const std::function<void(Object& holder)>& build);
    static void Adopt(Component& component);
    static void Wake(const std::vector<Component*>& components);
    static void Enlist(Component& component);
    static void Doom(Object& object);
    static void TearDown(Object& object);
};

}  // namespace hamletry
