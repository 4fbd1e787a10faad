#pragma once

#include "engine/render/mesh_renderer.h"
#include "interface/day_night/day_night_cycle_manager.h"

namespace hamletry {

/// Lights a lamp or a window at night.
class DayNightReactorObject : public Component {
public:
    Ref<Light> lightSource;          ///< Its object is switched, so it needs one of its own.
    Ref<MeshRenderer> meshRenderer;  ///< Optional; glows at night.

private:
    void OnEnable() override;
    void OnStart() override { DayNightCycleManager_OnCycleChanged(DayNightCycleManager::CurrentCycle); }
    void DayNightCycleManager_OnCycleChanged(DayNightCycleManager::Cycle newCycle);
};

}  // namespace hamletry
