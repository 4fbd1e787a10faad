/*
 * Sorts a piece's notes and wraps them in a clip whose reader renders them on demand. Each reader
 * that is opened shares the sorted notes but has its own position, sounding voices and reverb. A
 * request clears the buffer, mixes the voices in short blocks, then adds the reverb over the whole
 * of it.
 */
#include "content/sound/synth.h"

#include <algorithm>

#include "content/sound/reverb.h"
#include "content/sound/voice.h"

namespace hamletry::Synth {
namespace {

using Notes = std::shared_ptr<const std::vector<Note>>;

/// Reads a list of notes that is sorted by their starts.
class Performance {
public:
    Performance(Notes notes, Room room) : notes(std::move(notes)), reverb(room) {}

    void operator()(std::span<StereoSample> samples) {
        std::ranges::fill(samples, StereoSample{});
        for (std::size_t done = 0; done < samples.size(); done += Voice::LongestBlock)
            Play(samples.subspan(done, std::min(Voice::LongestBlock, samples.size() - done)));
        reverb.AddTo(samples);
    }

private:
    void Play(std::span<StereoSample> block) {
        // Reads on from `next` only, which is why the notes must be sorted. A note begins with a
        // block, never inside one: in blocks of 64, a start at sample 100 is heard from sample
        // 128.
        while (next < notes->size() && (*notes)[next].start * AudioClip::SampleRate <= position)
            voices.emplace_back((*notes)[next++]);
        for (Voice& voice : voices) voice.AddTo(block);
        std::erase_if(voices, [](const Voice& voice) { return voice.HasEnded(); });
        position += block.size();
    }

    Notes notes;
    std::size_t next = 0, position = 0;
    std::vector<Voice> voices;
    Reverb reverb;
};

}  // namespace

ClipPtr Perform(std::string name, std::vector<Note> notes, Room room) {
    std::ranges::stable_sort(notes, {}, &Note::start);
    float end = 0;
    // The note that starts last need not end last, so all are compared.
    for (const Note& note : notes) end = std::max(end, note.start + note.length + note.timbre->release);
    const Notes sorted = std::make_shared<std::vector<Note>>(std::move(notes));
    const auto open = [sorted, room] { return AudioClip::Reader(Performance(sorted, room)); };
    return std::make_shared<AudioClip>(AudioClip{std::move(name), end + room.decay, open});
}

}  // namespace hamletry::Synth
