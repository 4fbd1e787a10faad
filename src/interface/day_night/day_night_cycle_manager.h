#pragma once

#include "engine/render/light.h"
#include "engine/render/sky.h"
#include "engine/scene/component.h"
#include "state/global_state.h"

namespace hamletry {

/// Shows the town by day or by night. Every scene begins by day.
class DayNightCycleManager : public Component {
public:
    enum class Cycle { Day = 0, Night = 1 };

    /// Raised by every `SetCycle`, also when nothing changed.
    static inline Event<Cycle> OnDayNightCycleChangedEvent;
    static inline Cycle CurrentCycle = Cycle::Day;
    static inline Ref<DayNightCycleManager> Instance;

    GlobalState *dayState = nullptr, *nightState = nullptr;
    Ref<Light> sceneLightMain;
    Sky daySkybox, nightSkybox;
    float dayIntencity = 1, nightIntencity = 0.2f;

    void SetCycle(Cycle cycle);
    void ToggleDayNight() { SetCycle(CurrentCycle == Cycle::Day ? Cycle::Night : Cycle::Day); }
    /// For a toggle that is on at night.
    void DayNightToggle(bool isOn) { SetCycle(isOn ? Cycle::Night : Cycle::Day); }

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override { SetCycle(Cycle::Day); }
};

}  // namespace hamletry
