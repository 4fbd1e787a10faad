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

/// Runs part of a frame. Once the reserve is spent, the first allocation that fails after it ends the frame, which
/// can no longer be trusted to finish well, and the scene is given up.
template <class Part>
void Sheltered(Part part) {
    try {
        part();
    } catch (const std::bad_alloc&) {
        if (!MemoryReserve::WasSpent() || !Engine::OnShortage) throw;
        Log::OutOfMemory();
        Scene::Close();
        MemoryReserve::Return();
        Engine::OnShortage();
        if (!Scene::IsChangeAsked()) throw;
        Scene::ChangeIfAsked();
    }
}

}  // namespace

void Engine::Step(float seconds) {
    Sheltered([seconds] { RunFrame(seconds); });
}

void Engine::ChangeScene() { Sheltered(Scene::ChangeIfAsked); }

}  // namespace hamletry
