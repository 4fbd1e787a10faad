/*
 * Switches light, state and sky together and records the cycle before raising the event; a value
 * that is neither day nor night just raises the current cycle again.
 */
#include "interface/day_night/day_night_cycle_manager.h"

namespace hamletry {

void DayNightCycleManager::SetCycle(Cycle cycle) {
    if (const bool day = cycle == Cycle::Day; day || cycle == Cycle::Night) {
        sceneLightMain->intensity = day ? dayIntencity : nightIntencity;
        GlobalState::MoveFromStateToState(day ? *nightState : *dayState, day ? *dayState : *nightState);
        SceneLighting::sky = day ? daySkybox : nightSkybox;
        CurrentCycle = cycle;
    }
    OnDayNightCycleChangedEvent.Raise(CurrentCycle);
}

}  // namespace hamletry
