#pragma once

#include "engine/animation/animation_clip.h"

namespace hamletry {

/// What people do at a prop.
enum class Pastime {
    Sit,      ///< On a seat `SeatHeight` high, right under the spot.
    Lean,     ///< Back against a post that is 0.25 behind the spot.
    Admire,   ///< Look up at something, hands behind the back.
    Peer,     ///< Bend over a rim that is 0.4 ahead and about 0.6 high.
    Rummage,  ///< Work with both hands at something that is 0.4 ahead.
    Chat,     ///< Talk with gestures.
};

constexpr float SeatHeight = 0.38f;
/// How far in front of a seat people stop, to hop onto it backwards.
constexpr float StepFromSeat = 0.42f;

struct PastimeClips {
    AnimationClipPtr enter, idle, exit;
};

const PastimeClips& ClipsOf(Pastime pastime);

}  // namespace hamletry
