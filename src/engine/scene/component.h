#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/time/task.h"

namespace hamletry {

class Collider;
class Object;

/// A behaviour attached to a scene object with `Object::Add`. The engine calls the `On…` steps that it overrides.
class Component : public Referable {
public:
    /// The object that carries this component. Not to be used in a constructor.
    Object& Owner() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between `OnEnable` and `OnDisable`.
    bool IsLive() const { return live; }

    /// Calls `action` after `delay` seconds. Delayed calls survive disabling, die with the component, and keep their
    /// order on ties.
    Task Invoke(float delay, std::function<void()> action);
    Task InvokeRepeating(float firstDelay, float period, std::function<void()> action);
    /// Cancels all delayed and repeating calls of this component.
    void CancelInvokes();
    /// Runs a routine at once up to its first wait. It stops when the object is deactivated or destroyed, and does not
    /// start on an inactive object.
    Task StartRoutine(Routine routine);
    void StopRoutines();

protected:
    /// Subscribes a method of this component, or any other callable, until the component is next disabled.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler) {
        listening.push_back(event.Subscribe(*this, std::move(handler)));
    }
    template <class... Args, class Self, class... Params>
    void Listen(Event<Args...>& event, void (Self::*method)(Params...)) {
        listening.push_back(event.Subscribe(static_cast<Self&>(*this), method));
    }

    /// Once, when the object first becomes active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnUpdate`, and after every `OnCreate` and `OnEnable` of a loading scene.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Physics;
    friend class Scene;
    friend class Scheduler;

    /// What the engine has learnt about a class: one that lacks a per-frame step is not called again.
    struct Steps {
        bool update = true, lateUpdate = true;
    };

    /// Each frame, in the order in which the components were made.
    virtual void OnUpdate() { steps->update = false; }
    virtual void OnLateUpdate() { steps->lateUpdate = false; }
    /// The object or an ancestor was moved, turned or scaled. Not repeated until its place in the world is read.
    virtual void OnMoved() {}
    /// The pointer came over, or left, a collider of this object.
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    /// A collider of this object and another one overlap, and one of the two is a trigger.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    void Create();
    void Refresh();
    void Start();
    void Destroy();

    Object* owner = nullptr;
    Steps* steps = nullptr;
    std::uint64_t serial = 0;
    std::uint32_t invokeRound = 0, routineRound = 0;  ///< Work that was scheduled in an earlier round is cancelled.
    bool enabled = true, held = true, created = false, started = false, live = false;
    std::vector<Subscription> listening;
};

}  // namespace hamletry
