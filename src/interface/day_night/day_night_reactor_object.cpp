#include "interface/day_night/day_night_reactor_object.h"

#include "engine/scene/object.h"

namespace hamletry {

void DayNightReactorObject::OnEnable() {
    Listen(DayNightCycleManager::OnDayNightCycleChangedEvent,
           &DayNightReactorObject::DayNightCycleManager_OnCycleChanged);
    // A window that is rebuilt at night is drawn before it starts, and must not blink.
    OnStart();
}

void DayNightReactorObject::DayNightCycleManager_OnCycleChanged(DayNightCycleManager::Cycle newCycle) {
    const bool night = newCycle == DayNightCycleManager::Cycle::Night;
    if (lightSource) lightSource->Owner().SetActive(night);
    if (!meshRenderer) return;
    std::vector<Material> materials = meshRenderer->GetMaterials();
    for (Material& material : materials) material.emission = night;
    meshRenderer->SetMaterials(std::move(materials));
}

}  // namespace hamletry
