#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace hamletry {

/// Which clip follows which, by the settings of named switches. Animators share it.
struct AnimatorController {
    struct Condition {
        std::string switchName;
        bool value = true;
    };
    struct Transition {
        std::string to;                ///< The name of a state's clip.
        std::vector<Condition> when;   ///< All must hold.
        bool waitsForClipEnd = false;  ///< Not before the state's clip has played through once.
    };
    struct State {
        AnimationClipPtr clip;
        std::vector<Transition> transitions;  ///< The first that applies is taken.
    };

    std::vector<State> states;  ///< Playing begins with the first.
    float fadeDuration = 0.15f;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace hamletry
