#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace hamletry {
inline namespace Orvenkast {
inline namespace ScriptableVariables {

/// A flag that many components share, such as "a menu is open". It outlives a scene, and announces only real changes.
class GlobalState {
public:
    static constexpr std::string_view pathToAssetsCardsLists = "ScriptableVariables/GlobalStates";

    explicit GlobalState(bool isActiveOnStart = false)
        : isActiveOnStart(isActiveOnStart), isActiveNow(isActiveOnStart) {}

    Event<> OnEnterState, OnExitState;
    bool isActiveOnStart;
    bool isActiveNow;

    bool IsActiveState() const { return isActiveNow; }
    void EnterState();
    void ExitState();
    void FlipState();
    /// Restores the starting value without a word.
    void Initialize() { isActiveNow = isActiveOnStart; }
    static void MoveFromStateToState(GlobalState& from, GlobalState& to);
};

}  // namespace ScriptableVariables
}  // namespace Orvenkast
}  // namespace hamletry
