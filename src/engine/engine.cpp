#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/audio/speakers.h"
#include "engine/core/log.h"
#include "engine/core/memory_reserve.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/ui/event_system.h"

namespace hamletry {
namespace {

/// Nothing can be clicked while the interface hides the scene, so no ray is cast then.
Collider* ColliderUnderPointer() {
    if (Engine::hurry) return nullptr;
    const Camera* camera = Camera::Main();
    const Vec2 pointer = Input::PointerPosition();
    if (!camera || !camera->PixelRect().Contains(pointer)) return nullptr;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(pointer), camera->eventMask);
    return hit ? hit->collider : nullptr;
}

void RunFrame(float seconds) {
    Time::Advance(seconds);
    InputFeed::BeginFrame();
    EventSystem::Process();
    Physics::PointAt(ColliderUnderPointer());
    Scene::StartPending();
    Physics::UpdateTriggers();
    Scene::Update();
    Scheduler::RunDue();
    Tween::AdvanceAll();
    Animator::AdvanceAll();
    Scene::LateUpdate();
    Scene::DestroyDoomed();
    Scene::ChangeIfAsked();
    if (Speakers* speakers = Speakers::Current()) speakers->Update();
}

}  // namespace

void Engine::Step(float seconds) {
    RunSheltered([seconds] { RunFrame(seconds); });
}

void Engine::ChangeScene() { RunSheltered(Scene::ChangeIfAsked); }

// Once the reserve is spent, the first allocation that fails after it ends the part, which can no longer be trusted to
// finish well, and the scene is given up.
void Engine::RunSheltered(const std::function<void()>& part) {
    try {
        part();
    } catch (const std::bad_alloc&) {
        if (!MemoryReserve::WasSpent() || !OnShortage) throw;
        Log::OutOfMemory();
        Scene::Close();
        MemoryReserve::Return();
        OnShortage();
        if (!Scene::IsChangeAsked()) throw;
        Scene::ChangeIfAsked();
    }
}

}  // namespace hamletry
