/*
 * Composes four pieces as text and has them performed. Timbres go into parts, and a Score gathers
 * what the parts play, section by section, until Finish turns it into a clip. Section has to come
 * first each time, because Melody and Figure write over the chords and bars of the latest one.
 * Parts refer to their timbres and notes keep the timbres' addresses, so the timbres are constants
 * that last as long as the program.
 */
#include "content/sound/score.h"
#include "content/sound/sounds.h"

namespace hamletry::Sounds {
namespace {

using Synth::Part;
using Synth::Score;
using Synth::Timbre;

// A partial is {ratio, level, decay}. Two that lie a hair apart beat slowly, as strings in unison do.
const Timbre FeltPiano = {.partials = {{1, 0.7f, 1.5f},
                                       {1.0012f, 0.3f, 2.2f},
                                       {2.001f, 0.36f, 0.9f},
                                       {3.004f, 0.13f, 0.55f},
                                       {4.01f, 0.06f, 0.35f},
                                       {5.02f, 0.025f, 0.2f}},
                          .noise = {{1.5f, 0.03f, 0.015f}},
                          .attack = 0.007f,
                          .release = 0.5f};
const Timbre Harp = {
    .partials = {{1, 1, 0.95f}, {2, 0.42f, 0.5f}, {3, 0.2f, 0.3f}, {4.003f, 0.08f, 0.18f}, {5.01f, 0.04f, 0.1f}},
    .attack = 0.005f,
    .release = 0.5f};
const Timbre MusicBox = {.partials = {{1, 1, 0.9f}, {2, 0.1f, 0.5f}, {4, 0.07f, 0.16f}, {6.27f, 0.025f, 0.05f}},
                         .release = 0.8f};
const Timbre Marimba = {.partials = {{1, 1, 0.38f}, {4, 0.16f, 0.08f}, {9.9f, 0.025f, 0.025f}}, .release = 0.3f};
const Timbre Flute = {.partials = {{1, 1, 5}, {2, 0.2f, 3}, {3, 0.08f, 2}, {4, 0.015f, 2}},
                      .noise = {{2, 0.035f, 0.5f}, 6},
                      .attack = 0.08f,
                      .release = 0.2f,
                      .slide = -0.2f,
                      .vibrato = 0.11f};
// The two partials nearest 1 differ by 0.003 of the pitch, so at 440 Hz they beat about 1.3 times
// a second.
const Timbre Strings = {.partials = {{0.9985f, 0.65f, 20},
                                     {1.0015f, 0.35f, 20},
                                     {2.002f, 0.3f, 20},
                                     {2.996f, 0.12f, 9},
                                     {4.004f, 0.05f, 9}},
                        .attack = 0.9f,
                        .release = 1.1f};
const Timbre UprightBass = {.partials = {{1, 1, 1.3f}, {2, 0.5f, 0.8f}, {3, 0.2f, 0.45f}, {4, 0.06f, 0.25f}},
                            .attack = 0.012f,
                            .release = 0.25f};

const Part piano = {.timbre = FeltPiano, .level = 0.2f, .pan = 0.1f, .ring = 0.5f};
// The same timbre as the piano at under a third of its level, since figures for this part can
// sound two or more notes at once.
const Part pianoChords = {.timbre = FeltPiano, .level = 0.062f, .pan = -0.25f, .ring = 2};
const Part flute = {.timbre = Flute, .level = 0.11f, .pan = 0.2f};
const Part descant = {.timbre = Flute, .level = 0.055f, .pan = 0.4f};
const Part musicBox = {.timbre = MusicBox, .level = 0.15f, .pan = 0.25f, .ring = 2};
const Part glints = {.timbre = MusicBox, .level = 0.04f, .pan = 0.55f, .octave = 1, .ring = 2};
const Part marimba = {.timbre = Marimba, .level = 0.23f, .pan = 0.2f, .ring = 1};
// Ringing for 2 beats lets the broken chords overlap. One beat into a bar of 3, a note of half a
// beat could last 2.5, but Add ends it with the chord after 2.
const Part harp = {.timbre = Harp, .level = 0.075f, .pan = -0.35f, .ring = 2};
// Without a ring these chords last just as long as written, so a figure needs a second word where
// a bar changes its harmony halfway.
const Part strings = {.timbre = Strings, .level = 0.026f, .pan = -0.05f};
const Part bass = {.timbre = UprightBass, .level = 0.12f};

constexpr Synth::Room Hall = {.echo = 0.5f, .decay = 2.6f};

/// A slow waltz in G.
ClipPtr MorningOnTheQuay() {
    const auto verse = "G | D/F# | Em | Bm | C | G/B | Am7 | D | G | D/F# | Em | Bm | C | G/D | D7 | G";
    // Adjacent lines join into one string, so each but the last ends in a bar line. Without it two
    // bars would merge, the tune would have fifteen bars against the verse's sixteen, and Melody
    // would throw.
    const auto tune =
        "B4 - - C5 D5 - | A4 - - - D5 - | G4 - - A4 B4 - | F#4 - - - . . |"
        "E4 - G4 - C5 - | B4 - - A4 G4 - | E4 - G4 - C5 B4 | A4 - - - - . |"
        "B4 - - C5 D5 - | A4 - D5 - F#5 - | G5 - - F#5 E5 - | D5 - - - B4 - |"
        "E5 - - D5 C5 - | B4 - D5 - G4 - | A4 - - B4 A4 - | G4 - - - - -";
    Score score(96, 3);
    score.Section("G | C/G | G | Dsus - D").Figure(harp, "1 2 3 4 3 2").Figure(bass, "0");
    score.Section(verse).Melody(piano, tune).Figure(harp, ". 1 2 3 2 1").Figure(bass, "0");
    // In "G - G7" the new chord starts on the third beat, where the last word of ". 23 23" falls:
    // the piano plays B3 and D4 over G, then G3 and B3 over G7, whose lowest note is F3. The rests
    // that open the flute's last bar make room for a pickup into the returning tune.
    score.Section("C | D | Bm | Em | Am | D | G - G7 | C | Am7 | A7/C# | Dsus | D7")
        .Melody(flute,
                "E5 - - - G5 - | F#5 - - E5 D5 - | D5 - - - F#5 - | E5 - - D5 B4 - | C5 - - - E5 - | D5 - - C5 A4 - |"
                "B4 - D5 - F5 - | E5 - - - - . | C5 - E5 - G5 - | G5 - - - E5 - | D5 - - - - - | . . A4 - C5 -")
        .Figure(pianoChords, ". 23 23")
        .Figure(strings, "123")
        .Figure(bass, "0");
    score.Section(verse)
        .Melody(piano, tune)
        .Melody(descant,
                "G5 | F#5 - A5 | B5 - G5 | F#5 - D5 | E5 | D5 | C5 - E5 | F#5 - . |"
                "G5 | A5 | B5 | F#5 | G5 | G5 - D5 | F#5 | G5")
        .Figure(harp, ". 1 2 3 4 2")
        .Figure(strings, "123")
        .Figure(bass, "0");
    // No bass part plays here, so the harp's figure starts on 0, the chord's bass note. Both
    // chords keep G there while the E of the tune sinks to E flat.
    score.Section("C/G | Cm/G").Melody(musicBox, "E5 G5 C6 | Eb5 G5 C6").Figure(harp, "0 1 2 3 2 1");
    score.Section("G").Melody(musicBox, "B5").Figure(harp, "1234").Figure(bass, "0");
    return score.Finish("Morning on the Quay", Hall);
}

/// A stroll in F.
ClipPtr MarketLane() {
    const auto verse = "F | Am | Bb | F | Gm7 | F/A | Bb | Csus C";
    const auto tune =
        "A4 C5 - D5 C5 - A4 - | E5 - - C5 A4 - - . | Bb4 D5 - F5 D5 - Bb4 - | C5 - - A4 F4 - - . |"
        "G4 A4 Bb4 - D5 - - Bb4 | A4 Bb4 C5 - F5 - - C5 | D5 - F5 D5 Bb4 - A4 - | G4 - - - - - . .";
    const auto answer = "F | Am | Bb | Dm | Gm7 | F/C | Bb C | F";
    const auto answeringTune =
        "A4 C5 - D5 C5 - A4 - | E5 - - G5 E5 - C5 - | D5 F5 - G5 F5 - D5 - | A5 - - F5 D5 - - . |"
        "Bb4 C5 D5 - G5 - - F5 | F5 - C5 - A4 - - C5 | D5 - Bb4 - G4 - E4 - | F4 - - - - - . .";
    // Eight words make each one half a beat. In the bar "Bb C" the walk plays at beats 0 and 1.5
    // on Bb and at 2 on C, and the strum's full chords at 1 and 3 take one harmony each.
    const auto strum = ". . 123 - . 2 123 -", walk = "0 - - 0 0 - - -";
    Score score(84, 4);
    score.Section("F | Bb/F").Figure(harp, strum).Figure(bass, walk);
    score.Section(verse).Melody(marimba, tune).Figure(harp, strum).Figure(bass, walk);
    score.Section(answer).Melody(marimba, answeringTune).Figure(harp, strum).Figure(bass, walk);
    score.Section("Dm | Bb | F | C | Dm | Bb | Gm7 | Csus C")
        .Melody(flute,
                "F5 - - - - - E5 D5 | D5 - - - F5 - - - | C5 - - - - - A4 C5 | E5 - - - G4 - - . |"
                "F5 - - - - - G5 A5 | F5 - - - D5 - - - | Bb4 - D5 - F5 - G5 - | G5 - - - E5 - - .")
        .Figure(harp, "1 2 3 4 3 2 3 2")
        .Figure(strings, "123 123")
        .Figure(bass, "0 0");
    score.Section(answer)
        .Melody(marimba, answeringTune)
        .Figure(glints, ". . . 6 . . 5 .")
        .Figure(harp, strum)
        .Figure(strings, "123 123")
        .Figure(bass, walk);
    score.Section("Bb/F").Melody(marimba, "D5 F5 - D5 Bb4 - G4 -").Figure(harp, strum).Figure(bass, "0");
    score.Section("F").Melody(marimba, "A4").Figure(glints, "456").Figure(harp, "1234").Figure(bass, "0");
    return score.Finish("Market Lane", Hall);
}

/// A lullaby in D, rocking in six-eight.
ClipPtr LanternsOnTheWater() {
    const auto verse = "D | Bm | G | A | F#m | Bm | Em A | D";
    const auto tune =
        "F#5 - - A5 - F#5 | D5 - - - - B4 | D5 - E5 G5 - F#5 | E5 - - - - . |"
        "C#5 - F#5 A5 - C#6 | B5 - - F#5 - D5 | G5 - F#5 E5 - C#5 | D5 - - - - -";
    const auto rocking = "1 2 3 4 3 2";
    // Two slow beats of three words each give the six-eight, so a word lasts a third of a beat,
    // about 0.45 seconds.
    Score score(44, 2);
    score.Section("D | G/D").Figure(harp, rocking).Figure(bass, "0");
    score.Section(verse).Melody(musicBox, tune).Figure(harp, rocking).Figure(bass, "0 0");
    // Asus and A share their bass note, so one "0" serves the whole bar, while the strings strike
    // twice to let D4 fall to C#4.
    score.Section("G | D/F# | Em | Bm | G | F#m | Em7 | Asus A")
        .Melody(piano,
                "B4 - D5 G5 - - | F#5 - E5 D5 - A4 | G4 - B4 E5 - - | D5 - C#5 B4 - F#4 |"
                "G4 - B4 D5 - G5 | A5 - - F#5 - C#5 | D5 - E5 G5 - B4 | D5 - - C#5 - -")
        .Figure(harp, "1 3 2 4 3 2")
        .Figure(strings, "123 123")
        .Figure(bass, "0");
    score.Section(verse)
        .Melody(musicBox, tune)
        .Melody(descant, "A4 D5 | B4 F#4 | B4 - | C#5 A4 | A4 - | D5 B4 | B4 A4 | F#4")
        .Figure(harp, rocking)
        .Figure(strings, "123 123")
        .Figure(bass, "0 0");
    score.Section("G/D | Gm/D").Melody(musicBox, "B5 - G5 D5 - - | Bb5 - G5 D5 - E5").Figure(harp, rocking);
    score.Section("D").Melody(musicBox, "F#5").Figure(harp, "1234").Figure(strings, "123").Figure(bass, "0");
    return score.Finish("Lanterns on the Water", Hall);
}

/// An air in A minor that ends in C.
ClipPtr LowTide() {
    const auto verse = "Am | F | C | G | Am | F | Dm G | C";
    const auto tune =
        "E5 - - - C5 - B4 C5 | A4 - - - - - G4 A4 | G4 - - - E4 - G4 C5 | B4 - - - - - . . |"
        "E5 - - - A5 - G5 E5 | F5 - - E5 C5 - A4 - | D5 - F5 E5 D5 - B4 - | C5 - - - - - . .";
    // Fits a bar of one chord or two: in "Dm G" the first four words play Dm and the last four G.
    const auto waves = "1 2 3 2 4 2 3 2";
    Score score(68, 4);
    score.Section("Am | F G").Figure(pianoChords, waves).Figure(bass, "0 0");
    score.Section(verse).Melody(flute, tune).Figure(pianoChords, waves).Figure(bass, "0 0");
    // The closing E major leads back to A minor, and its G#4 comes on the third beat, just as Esus
    // gives way to E.
    score.Section("F | G | Em | Am | Dm | C/E | F | Esus E")
        .Melody(piano,
                "A4 - C5 - F5 - - E5 | D5 - - - B4 - G4 - | G4 - B4 - E5 - - D5 | C5 - - - A4 - - . |"
                "F5 - - E5 D5 - A5 - | G5 - - E5 C5 - G4 - | A4 - C5 - F5 - E5 C5 | B4 - - - G#4 - B4 -")
        .Figure(harp, "1 2 3 . 2 3 4 .")
        .Figure(strings, "123 123")
        .Figure(bass, "0");
    score.Section(verse)
        .Melody(flute, tune)
        .Figure(glints, ". . 6 . . 5 . 4")
        .Figure(pianoChords, waves)
        .Figure(strings, "123 123")
        .Figure(bass, "0 0");
    // This bar and the next are the two that Finish slows down.
    score.Section("F/C").Melody(piano, "A4 C5 F5 D5").Figure(pianoChords, waves).Figure(bass, "0");
    score.Section("C").Melody(piano, "E5").Figure(pianoChords, "1234").Figure(bass, "0");
    return score.Finish("Low Tide", Hall);
}

}  // namespace

const std::vector<ClipPtr>& Music() {
    // All four pieces are composed on the first call and kept, so later calls return the same
    // clips.
    static const std::vector<ClipPtr> pieces = {MorningOnTheQuay(), MarketLane(), LanternsOnTheWater(), LowTide()};
    return pieces;
}

}  // namespace hamletry::Sounds
