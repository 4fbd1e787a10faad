#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

/// A small synthesiser: notes made of decaying partials and filtered noise, played in a room.
namespace hamletry::Synth {

struct Partial {
    float ratio = 1;  ///< Of the note's frequency.
    float level = 1;
    float decay = 1;  ///< Seconds in which it falls to about a third.
};

/// A band of noise around a multiple of the note's frequency: a knock, a breath or a rustle.
struct Noise {
    Partial band{.level = 0};
    float sharpness = 1;  ///< Higher is narrower.
};

struct Timbre {
    std::vector<Partial> partials;
    Noise noise;
    float attack = 0.004f, release = 0.1f;  ///< Seconds to swell, and to fall silent after the note's length.
    float slide = 0;                        ///< Semitones off pitch at the start, gone in a moment.
    float vibrato = 0;                      ///< In semitones.
};

struct Note {
    const Timbre* timbre = nullptr;  ///< Outlives the clip.
    float start = 0, length = 0;     ///< In seconds.
    float pitch = 60;                ///< In semitones; 60 is middle C.
    float level = 1;
    float pan = 0;  ///< From -1, left, to 1, right.
};

struct Room {
    float echo = 0;   ///< How loud the reverberation is.
    float decay = 0;  ///< Seconds until it has died away.
};

/// A clip that starts and ends in silence.
ClipPtr Perform(std::string name, std::vector<Note> notes, Room room);

}  // namespace hamletry::Synth
