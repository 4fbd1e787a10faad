/*
 * Moves a component through its life and calls its `On…` steps. Flags set before each step keep it
 * from running twice, and `Refresh` compares the wanted state with `live`, so `OnEnable` and
 * `OnDisable` run only on a change.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/time/scheduler.h"

namespace hamletry {

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

Task Component::Invoke(float delay, std::function<void()> action) {
    return Scheduler::Call(*this, delay, 0, std::move(action));
}

Task Component::InvokeRepeating(float firstDelay, float period, std::function<void()> action) {
    return Scheduler::Call(*this, firstDelay, period, std::move(action));
}

void Component::CancelInvokes() { ++invokeRound; }

Task Component::StartRoutine(Routine routine) {
    return owner->IsActive() ? Scheduler::Start(*this, std::move(routine)) : Task();
}

void Component::StopRoutines() { ++routineRound; }

void Component::Create() {
    if (created || held || !owner->IsActive()) return;
    created = true;
    Guarded([this] { OnCreate(); });
}

void Component::Refresh() {
    // Comes before the early return, as a disabled component may still have routines; disabling
    // alone does not stop them.
    if (!owner->IsActive()) StopRoutines();
    const bool shouldLive = created && enabled && owner->IsActive();
    if (live == shouldLive) return;
    // Set before the step runs, so an `OnEnable` that disables its own component comes back here
    // and reaches `OnDisable`.
    live = shouldLive;
    Scene::Enlist(*this);
    if (live) {
        Guarded([this] { OnEnable(); });
    } else {
        listening.clear();
        Guarded([this] { OnDisable(); });
    }
}

void Component::Start() {
    if (started || !live) return;
    started = true;
    Scene::Enlist(*this);
    Guarded([this] { OnStart(); });
}

void Component::Destroy() {
    held = true;
    if (std::exchange(created, false)) Guarded([this] { OnDestroy(); });
}

}  // namespace hamletry
