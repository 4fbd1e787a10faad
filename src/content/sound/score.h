#pragma once

#include <string_view>

#include "content/sound/synth.h"
#include "engine/core/random.h"

namespace hamletry::Synth {

/// One player of the band.
struct Part {
    const Timbre& timbre;
    float level = 0.1f, pan = 0;
    int octave = 0;  ///< Plays this many octaves above what is written.
    float ring = 0;  ///< Beats for which a note sounds beyond its length, but not into the next chord.
};

/// Writes a piece of music section by section. All notation is bars between `|`, whose words share the bar equally:
/// `-` holds the word before it and `.` is a rest. Faulty notation throws.
class Score {
public:
    Score(float beatsPerMinute, int beatsPerBar);

    /// Starts the next section, over chords like "C | Am7 | F G7/B".
    Score& Section(std::string_view chordChart);
    /// A tune like "E5 - D5 C5 | F#4 - . Bb4", with as many bars as the section.
    Score& Melody(const Part& part, std::string_view tune);
    /// One bar like "0 2 13 2", played in every bar of the section. 0 is the chord's bass note, and 1 to 9 are its
    /// notes from E3 upwards; digits in one word are rolled together.
    Score& Figure(const Part& part, std::string_view figure);

    /// The piece, slowing down over its last two bars.
    ClipPtr Finish(std::string name, Room room);

private:
    struct Chord {
        float start = 0, end = 0;  ///< In beats.
        std::vector<int> pitches;
    };

    const Chord& ChordAt(float beat) const;
    void Add(const Part& part, float start, float length, int pitch);
    float Seconds(float beat) const;

    float beatTime;
    int beatsPerBar;
    float sectionStart = 0, sectionEnd = 0;
    std::vector<Chord> chords;
    std::vector<Note> notes;  ///< Timed in beats until the piece is finished.
    RandomStream touch{1};
};

}  // namespace hamletry::Synth
