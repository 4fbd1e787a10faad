#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

/// The game's sounds. Asking for one costs nothing: it is synthesised when it is first heard.
namespace hamletry::Sounds {

/// What a tool sounds like when it builds and when it takes away.
struct Edit {
    ClipPtr place, remove;
};

const Edit& Stone();
/// The large and the random buildings.
const Edit& Building();
/// Doors and windows.
const Edit& Decoration();
const Edit& Road();
const Edit& Forest();
const Edit& Stairs();
const Edit& Ladder();
const Edit& Balcony();
const Edit& Bridge();
const Edit& Prop();

const ClipPtr& ButtonClick();
/// The background pieces.
const std::vector<ClipPtr>& Music();

}  // namespace hamletry::Sounds
