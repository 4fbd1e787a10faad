/*
 * Turns written chords, tunes and figures into notes timed in seconds. Read splits notation into
 * words timed in bars; Section stores chords in beats, and Melody and Figure add notes to one
 * list, fitted to those chords. Finish comes last: it needs the final length to place the slowing,
 * and it gives the notes away.
 */
#include "content/sound/score.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/core.h>

namespace hamletry::Synth {
namespace {

constexpr int LowestBass = 38, LowestChordNote = 52;
constexpr float LeadIn = 0.4f, RollBeats = 0.035f;

const std::map<std::string_view, std::vector<int>> Intervals = {
    {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"sus", {0, 5, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
};

struct Word {
    std::string_view text;
    float start = 0, length = 0;  ///< In bars.
};

[[noreturn]] void Reject(std::string_view text) {
    throw std::invalid_argument(fmt::format("Faulty notation at \"{}\".", text));
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t from = 0, to = 0; from < text.size(); from = to + 1) {
        to = std::min(text.find(separator, from), text.size());
        if (to > from) pieces.push_back(text.substr(from, to - from));
    }
    return pieces;
}

std::vector<Word> Read(std::string_view notation) {
    std::vector<Word> words;
    for (float barStart = 0; const std::string_view bar : Split(notation, '|')) {
        const std::vector<std::string_view> texts = Split(bar, ' ');
        const float length = 1.f / texts.size();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // A hold lengthens the last word, even across a bar line: "E5 - D5 C5" gives E5 half a
            // bar. Rests stay in the list until the end, so a hold after one lengthens the rest
            // and not the note before it.
            if (texts[i] == "-" && !words.empty())
                words.back().length += length;
            else
                words.push_back({texts[i], barStart + i * length, length});
        }
        ++barStart;
    }
    std::erase_if(words, [](const Word& word) { return word.text == "."; });
    return words;
}

/// Takes a letter with its sharp or flat off the front of a word, and gives its semitones above C.
int TakeNoteName(std::string_view& word) {
    // The position in this string is the number of semitones, with spaces for the black keys: F is
    // at 5 and G at 7.
    const std::size_t letter = std::string_view("C D EF G A B").find(word.substr(0, 1));
    // An empty word needs its own test, because a search for empty text succeeds at 0.
    if (word.empty() || letter == word.npos) Reject(word);
    const int accidental = word.substr(1).starts_with('#') - word.substr(1).starts_with('b');
    word.remove_prefix(accidental ? 2 : 1);
    return static_cast<int>(letter) + accidental;
}

int Digit(std::string_view word) {
    if (word.size() != 1 || word[0] < '0' || word[0] > '9') Reject(word);
    return word[0] - '0';
}

int PitchOf(std::string_view word) {
    const int name = TakeNoteName(word);
    // C4 is 60 and A4 is 69; Cb5 counts down from C5 to 71.
    return name + 12 * (Digit(word) + 1);
}

/// The bass note, and then nine notes of the chord.
std::vector<int> PitchesOf(std::string_view symbol) {
    std::vector<std::string_view> halves = Split(symbol, '/');
    const int root = TakeNoteName(halves.front());
    const int bass = halves.size() > 1 ? TakeNoteName(halves.back()) : root;
    const auto intervals = Intervals.find(halves.front());
    if (intervals == Intervals.end()) Reject(symbol);
    // Adding 48 keeps the remainder from going negative without changing it, so basses lie from 38
    // to 49: G gives 38 + 17 % 12 = 43.
    std::vector<int> pitches = {LowestBass + (bass + 48 - LowestBass) % 12};
    // Ten pitches in all mean that any digit of a figure finds one. The notes of C start at 52,
    // 55, 60.
    for (int pitch = LowestChordNote; pitches.size() < 10; ++pitch)
        if (std::ranges::count(intervals->second, (pitch - root) % 12) > 0) pitches.push_back(pitch);
    return pitches;
}

}  // namespace

Score::Score(float beatsPerMinute, int beatsPerBar) : beatTime(60 / beatsPerMinute), beatsPerBar(beatsPerBar) {}

Score& Score::Section(std::string_view chordChart) {
    sectionStart = sectionEnd;
    sectionEnd += Split(chordChart, '|').size() * beatsPerBar;
    for (const Word& word : Read(chordChart)) {
        const float start = sectionStart + word.start * beatsPerBar;
        chords.push_back({start, start + word.length * beatsPerBar, PitchesOf(word.text)});
    }
    return *this;
}

Score& Score::Melody(const Part& part, std::string_view tune) {
    if (Split(tune, '|').size() * beatsPerBar != sectionEnd - sectionStart) Reject(tune);
    for (const Word& word : Read(tune))
        Add(part, sectionStart + word.start * beatsPerBar, word.length * beatsPerBar, PitchOf(word.text));
    return *this;
}

Score& Score::Figure(const Part& part, std::string_view figure) {
    const std::vector<Word> words = Read(figure);
    for (float bar = sectionStart; bar < sectionEnd; bar += beatsPerBar) {
        for (const Word& word : words) {
            const float start = bar + word.start * beatsPerBar;
            for (std::size_t i = 0; i < word.text.size(); ++i) {
                // The chord is looked up at the word's start, not the rolled note's, so a roll
                // stays within one chord.
                const int pitch = ChordAt(start).pitches[Digit(word.text.substr(i, 1))];
                Add(part, start + i * RollBeats, word.length * beatsPerBar - i * RollBeats, pitch);
            }
        }
    }
    return *this;
}

ClipPtr Score::Finish(std::string name, Room room) {
    for (Note& note : notes) {
        // The length has to be worked out first, while start is still in beats.
        note.length = Seconds(note.start + note.length) - Seconds(note.start);
        note.start = Seconds(note.start) + touch.Range(0.f, 0.012f);
    }
    return Perform(std::move(name), std::move(notes), room);
}

const Score::Chord& Score::ChordAt(float beat) const {
    // The 0.01 lets a beat that rounding left just short of a change count as the new chord. Some
    // chord has to start at or before the beat, so a Section must come first.
    return *std::prev(std::ranges::upper_bound(chords, beat + 0.01f, {}, &Chord::start));
}

void Score::Add(const Part& part, float start, float length, int pitch) {
    const float rung = std::max(length, std::min(length + part.ring, ChordAt(start).end - start));
    // The window is wide enough to give the later notes of a roll the same stress as its first.
    const bool onFirstBeat = std::fmod(start + 0.01f, beatsPerBar) < 0.25f;
    const float level = part.level * (onFirstBeat ? 1 : 0.86f) * touch.Range(0.9f, 1.f);
    notes.push_back({&part.timbre, start, rung, static_cast<float>(pitch + 12 * part.octave), level, part.pan});
}

float Score::Seconds(float beat) const {
    const float slowingBeats = 2.f * beatsPerBar, slowed = std::max(0.f, beat - (sectionEnd - slowingBeats));
    // The delay grows with the square, so the slowing sets in gently. With 4 beats to a bar, the
    // last 8 gain 0.3 * 64 / 8 = 2.4 beats.
    return LeadIn + (beat + 0.3f * slowed * slowed / slowingBeats) * beatTime;
}

}  // namespace hamletry::Synth
