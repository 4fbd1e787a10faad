/*
 * Flips a shared flag and raises the matching event; entering twice in a row raises nothing the
 * second time.
 */
#include "state/global_state.h"

namespace hamletry {

void GlobalState::EnterState() {
    if (!isActiveNow) FlipState();
}

void GlobalState::ExitState() {
    if (isActiveNow) FlipState();
}

void GlobalState::FlipState() {
    // The flag changes before the event, so listeners that read it find the new value.
    isActiveNow = !isActiveNow;
    (isActiveNow ? OnEnterState : OnExitState).Raise();
}

void GlobalState::MoveFromStateToState(GlobalState& from, GlobalState& to) {
    from.ExitState();
    to.EnterState();
}

}  // namespace hamletry
