/*
 * Makes the short sounds of editing from a few strikes each. Effect turns strikes into notes and
 * has them performed in a small room, and Pair does this twice, for placing and for removing. A
 * sound is made on the first call of its function and kept, so callers share its clips. Pitches
 * count semitones as in the score, with 60 for C4.
 */
#include "content/sound/sounds.h"

#include "content/sound/synth.h"

namespace hamletry::Sounds {
namespace {

using Synth::Timbre;

// A partial is {ratio, level, decay}.
const Timbre Thud = {
    .partials = {{1, 1, 0.06f}, {2.1f, 0.45f, 0.035f}, {3.4f, 0.2f, 0.02f}}, .noise = {{5, 0.22f, 0.018f}}, .slide = 8};
const Timbre Pebble = {.partials = {{1, 0.8f, 0.014f}, {1.7f, 0.4f, 0.01f}, {2.9f, 0.15f, 0.006f}},
                       .noise = {{1.6f, 0.25f, 0.008f}, 2},
                       .attack = 0.002f};
const Timbre Wood = {.partials = {{1, 1, 0.04f}, {2.57f, 0.35f, 0.02f}, {4.6f, 0.1f, 0.01f}},
                     .noise = {{3, 0.15f, 0.006f}, 2},
                     .attack = 0.002f,
                     .slide = 0.7f};
// Heard only when something is placed, while Drop, whose slide has the opposite sign, is heard
// only in removals.
const Timbre Bubble = {.partials = {{1, 1, 0.055f}, {2, 0.15f, 0.03f}}, .attack = 0.006f, .slide = -10};
const Timbre Drop = {.partials = {{1, 1, 0.06f}, {2, 0.2f, 0.03f}}, .attack = 0.008f, .slide = 12};
const Timbre Chime = {.partials = {{1, 1, 0.11f}, {4, 0.1f, 0.03f}}};
// This timbre and the two below have no partials, so they are noise alone.
const Timbre Gravel = {.noise = {{1, 1, 0.03f}, 1.4f}, .attack = 0.008f};
const Timbre Rustle = {.noise = {{1, 1, 0.07f}, 1.6f}, .attack = 0.04f, .slide = -5};
const Timbre Puff = {.noise = {{1, 1, 0.06f}, 1.5f}, .attack = 0.02f, .slide = 14};

struct Strike {
    float at;
    const Timbre& timbre;
    float pitch, level;
};
using Strikes = std::initializer_list<Strike>;

ClipPtr Effect(std::string name, Strikes strikes) {
    std::vector<Synth::Note> notes;
    // The binding names the timbre constant itself and not a copy in the list, so its address
    // stays good after the strikes are gone. Every note is 0.2 seconds long, beyond the longest
    // decay above, 0.11.
    for (const auto& [at, timbre, pitch, level] : strikes) notes.push_back({&timbre, at, 0.2f, pitch, level});
    return Synth::Perform(std::move(name), std::move(notes), {.echo = 0.3f, .decay = 0.3f});
}

Edit Pair(const std::string& name, Strikes place, Strikes remove) {
    return {Effect(name + " placed", place), Effect(name + " removed", remove)};
}

}  // namespace

// Building steps upwards and taking away downwards. A strike is {seconds, timbre, pitch, level}.

const Edit& Stone() {
    // The pebbles of the removal come at 0.05, 0.11 and 0.19 seconds, each lower and softer than
    // the last, like rubble coming to rest.
    static const Edit edit = Pair("Stone", {{0, Thud, 50, 0.5f}, {0, Bubble, 62, 0.16f}, {0.06f, Pebble, 81, 0.14f}},
                                  {{0, Drop, 50, 0.36f},
                                   {0, Puff, 69, 0.16f},
                                   {0.05f, Pebble, 81, 0.16f},
                                   {0.11f, Pebble, 76, 0.12f},
                                   {0.19f, Pebble, 72, 0.08f}});
    return edit;
}

const Edit& Building() {
    static const Edit edit = Pair("Building", {{0, Thud, 55, 0.3f}, {0, Bubble, 67, 0.32f}, {0.07f, Chime, 74, 0.13f}},
                                  {{0, Drop, 55, 0.38f}, {0, Puff, 74, 0.15f}, {0.08f, Wood, 60, 0.16f}});
    return edit;
}

const Edit& Decoration() {
    // The chime answers the wood an octave higher, 81 over 69; in the removal the drop lies nine
    // semitones below it.
    static const Edit edit = Pair("Decoration", {{0, Wood, 69, 0.34f}, {0.07f, Chime, 81, 0.15f}},
                                  {{0, Wood, 69, 0.28f}, {0.07f, Drop, 60, 0.24f}});
    return edit;
}

const Edit& Road() {
    static const Edit edit = Pair("Road", {{0, Thud, 55, 0.24f}, {0, Gravel, 84, 0.16f}, {0.05f, Gravel, 89, 0.1f}},
                                  {{0, Drop, 53, 0.2f}, {0, Gravel, 86, 0.12f}, {0.06f, Gravel, 78, 0.12f}});
    return edit;
}

const Edit& Forest() {
    static const Edit edit = Pair("Forest", {{0, Bubble, 69, 0.28f}, {0, Rustle, 98, 0.1f}, {0.08f, Bubble, 76, 0.14f}},
                                  {{0, Drop, 57, 0.26f}, {0, Rustle, 94, 0.12f}, {0.08f, Rustle, 88, 0.08f}});
    return edit;
}

const Edit& Stairs() {
    // 55, 59 and 62 are the notes of a G major chord, climbed at 0.07 seconds a step.
    static const Edit edit = Pair("Stairs", {{0, Thud, 55, 0.36f}, {0.07f, Thud, 59, 0.3f}, {0.14f, Thud, 62, 0.26f}},
                                  {{0, Thud, 62, 0.26f}, {0.06f, Thud, 57, 0.26f}, {0.12f, Drop, 50, 0.3f}});
    return edit;
}

const Edit& Ladder() {
    static const Edit edit = Pair("Ladder", {{0, Wood, 67, 0.32f}, {0.06f, Wood, 72, 0.28f}, {0.12f, Wood, 76, 0.24f}},
                                  {{0, Wood, 74, 0.24f}, {0.05f, Wood, 69, 0.26f}, {0.11f, Wood, 62, 0.28f}});
    return edit;
}

const Edit& Balcony() {
    // Placing rises a fifth, from 62 to 69, and removing falls an octave, from 67 to 55.
    static const Edit edit = Pair("Balcony", {{0, Wood, 62, 0.38f}, {0.06f, Wood, 69, 0.24f}},
                                  {{0, Wood, 67, 0.26f}, {0.06f, Drop, 55, 0.26f}});
    return edit;
}

const Edit& Bridge() {
    // The puff follows the last wood of the removal by only 0.03 seconds, so the two nearly merge.
    static const Edit edit = Pair(
        "Bridge", {{0, Wood, 57, 0.34f}, {0.06f, Wood, 60, 0.28f}, {0.12f, Wood, 62, 0.28f}, {0.18f, Wood, 67, 0.3f}},
        {{0, Wood, 65, 0.26f}, {0.07f, Wood, 60, 0.26f}, {0.13f, Wood, 55, 0.26f}, {0.16f, Puff, 70, 0.12f}});
    return edit;
}

const Edit& Prop() {
    // The bubble starts 0.01 seconds after the wood, too close to be heard as a second step.
    static const Edit edit =
        Pair("Prop", {{0, Wood, 64, 0.24f}, {0.01f, Bubble, 76, 0.24f}}, {{0, Drop, 62, 0.3f}, {0, Puff, 80, 0.09f}});
    return edit;
}

const ClipPtr& ButtonClick() {
    // A click has no removal to go with it, so this calls Effect directly and keeps a single clip.
    static const ClipPtr clip = Effect("Button click", {{0, Wood, 76, 0.2f}, {0, Pebble, 83, 0.08f}});
    return clip;
}

}  // namespace hamletry::Sounds
