#include "engine/engine.h"

#include "engine/scene/scene.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"

namespace hamletry {

void Engine::Step(float seconds) {
    Time::Advance(seconds);
    Scene::StartPending();
    Scene::Update();
    Scheduler::RunDue();
    Tween::AdvanceAll();
    Scene::LateUpdate();
    Scene::DestroyDoomed();
    Scene::ChangeIfAsked();
}

}  // namespace hamletry
