#pragma once

#include "characters/people/character_grounder.h"
#include "engine/animation/animation_clip.h"

namespace hamletry {

/// Lets a clip dictate the height of a character's body. It sits beside the `Animator`.
class CharacterAnimationEventListener : public Component, public AnimationEventReceiver {
public:
    static constexpr const char *EnableOverrideEvent = "EnableGroundingOverride",
                                *DisableOverrideEvent = "DisableGroundingOverride";

    Ref<CharacterGrounder> characterGrounder;  ///< Optional.

    void OnAnimationEvent(const AnimationEvent& event) override {
        if (!characterGrounder) return;
        if (event.method == EnableOverrideEvent) characterGrounder->EnableGroundingOverride(event.value);
        if (event.method == DisableOverrideEvent) characterGrounder->DisableGroundingOverride();
    }
};

}  // namespace hamletry
