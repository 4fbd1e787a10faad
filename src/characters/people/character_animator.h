#pragma once

#include "engine/animation/animator.h"

namespace hamletry {

/// Sets the walking and climbing switches of a character's animator.
class CharacterAnimator : public Component {
public:
    static constexpr const char *WalkingSwitch = "walking", *ClimbingSwitch = "climbing";

    Ref<Animator> animator;

    void SwitchToWalking() { Set(true, false); }
    void SwitchToClimbing() { Set(false, true); }
    void SwitchToIdle() { Set(false, false); }

private:
    void Set(bool walking, bool climbing) {
        animator->SetBool(WalkingSwitch, walking);
        animator->SetBool(ClimbingSwitch, climbing);
    }
};

}  // namespace hamletry
