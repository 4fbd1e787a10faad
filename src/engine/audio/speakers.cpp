/*
 * Streams clips through OpenAL, with one voice for each sound. A voice keeps a queue of short
 * buffers that its clip's reader fills; `Update` has to run regularly to free the played ones, top
 * up the queue and drop voices that have finished. `Open` plays on the default device, while
 * `OpenLoopback` renders into memory for `Record`. Either returns null if no context could be
 * made.
 */
#include "engine/audio/speakers.h"

#include <algorithm>
#include <deque>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_source.h"
#include "engine/core/hush.h"

namespace hamletry {
namespace {

/// More sounds at once would only be noise.
constexpr std::size_t MostVoices = 48;
/// A clip is made a second and a half ahead, so that a slow frame is not heard.
constexpr std::size_t ChunkSize = 4096, ChunksAhead = 16;

}  // namespace

// Owns the OpenAL device and its context, and makes that context current, since the `al` calls of
// the voices act on the current one. A failed opening leaves both null, which `On` checks.
struct Speakers::Device {
    ALCdevice* const handle;
    ALCcontext* const context;

    Device(ALCdevice* handle, const ALCint* attributes)
        : handle(handle), context(handle ? alcCreateContext(handle, attributes) : nullptr) {
        alcMakeContextCurrent(context);
    }
    ~Device() {
        // The context is released before it is destroyed, and destroyed before its device is
        // closed, as OpenAL requires.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (handle) alcCloseDevice(handle);
    }
};

/// One clip that is playing.
class Speakers::Voice {
public:
    Voice(ClipPtr played, float volume, float pitch, const AudioSource* source = nullptr)
        : owner(source), clip(std::move(played)), loop(source && source->loop) {
        alGenSources(1, &id);
        Tune(volume, pitch);
        // Sets up the reader and the sample count that `Feed` depends on.
        Rewind();
        Feed();
    }
    ~Voice() {
        // The source goes first, because OpenAL refuses to delete buffers that are still queued on
        // one.
        alDeleteSources(1, &id);
        for (const ALuint buffer : queued) alDeleteBuffers(1, &buffer);
    }

    bool BelongsTo(const AudioSource& source) const { return owner.Get() == &source; }
    /// Stopping outright would click; the mixer smooths a change of volume.
    void FadeOut() {
        alSourcef(id, AL_GAIN, 0);
        // Without an owner `Update` no longer restores the volume, and with nothing remaining no
        // chunk is added. The queued chunks run out in silence, and then the voice is dropped.
        owner = nullptr;
        remaining = 0;
    }
    /// False once everything has been heard.
    bool Update() {
        if (owner) Tune(owner->volume, owner->pitch);
        // OpenAL finishes buffers in the order they were queued, so the played ones are at the
        // front.
        for (ALint played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(id, 1, &queued.front());
            alDeleteBuffers(1, &queued.front());
            queued.pop_front();
        }
        Feed();
        return !queued.empty();
    }

private:
    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(id, property, &value);
        return value;
    }
    void Tune(float volume, float pitch) {
        alSourcef(id, AL_GAIN, std::max(volume, 0.f));
        // OpenAL accepts only a pitch above zero.
        alSourcef(id, AL_PITCH, std::max(pitch, 0.01f));
    }
    void Rewind() {
        reader = clip->open();
        remaining = static_cast<std::size_t>(clip->length * AudioClip::SampleRate);
    }
    void Feed() {
        // A source that has used up its buffers stops by itself, so it must be started again after
        // a gap, just as it is the first time.
        const bool ranDry = queued.empty();
        while (remaining > 0 && queued.size() < ChunksAhead) QueueChunk();
        if (ranDry && !queued.empty()) alSourcePlay(id);
    }
    void QueueChunk() {
        // The last chunk is shorter: a clip of 2 s has 88200 samples, which make 21 full chunks
        // and one of 2184.
        std::vector<StereoSample> chunk(std::min(ChunkSize, remaining));
        reader(chunk);
        ALuint& buffer = queued.emplace_back();
        alGenBuffers(1, &buffer);
        const auto bytes = static_cast<ALsizei>(std::span(chunk).size_bytes());
        alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, chunk.data(), bytes, AudioClip::SampleRate);
        alSourceQueueBuffers(id, 1, &buffer);
        remaining -= chunk.size();
        // Rewinding while the queue is being filled puts the next lap directly behind this one, so
        // a loop has no gap.
        if (remaining == 0 && loop) Rewind();
    }

    Ref<const AudioSource> owner;
    ClipPtr clip;
    bool loop;
    AudioClip::Reader reader;
    std::size_t remaining = 0;
    ALuint id = 0;
    std::deque<ALuint> queued;
};

std::unique_ptr<Speakers> Speakers::Open() {
    const Hush hush;
    return On(std::make_unique<Device>(alcOpenDevice(nullptr), nullptr));
}

std::unique_ptr<Speakers> Speakers::OpenLoopback() {
    // Pairs of attribute and value, ended by a zero. Stereo floats match the layout of
    // `StereoSample`, so `Record` can render straight into its vector.
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_FREQUENCY,
                             AudioClip::SampleRate,
                             0};
    return On(std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), format));
}

std::unique_ptr<Speakers> Speakers::On(std::unique_ptr<Device> device) {
    return std::unique_ptr<Speakers>(device->context ? new Speakers(std::move(device)) : nullptr);
}

// Makes this the instance that audio sources find through `Current`; the destructor resets it to
// null, after which they go on without sound.
Speakers::Speakers(std::unique_ptr<Device> device) : device(std::move(device)) { current = this; }

Speakers::~Speakers() { current = nullptr; }

void Speakers::Play(const AudioSource& source) {
    voices.push_back(std::make_unique<Voice>(source.clip, source.volume, source.pitch, &source));
}

void Speakers::Stop(const AudioSource& source) {
    for (const auto& voice : voices)
        if (voice->BelongsTo(source)) voice->FadeOut();
}

void Speakers::PlayOnce(const ClipPtr& clip, float volume, float pitch) {
    // The limit holds for one-shots only; `Play` adds its voice regardless, though that voice
    // counts towards the limit.
    if (volume > 0 && voices.size() < MostVoices) voices.push_back(std::make_unique<Voice>(clip, volume, pitch));
}

void Speakers::Update() {
    std::erase_if(voices, [](const auto& voice) { return !voice->Update(); });
}

std::vector<StereoSample> Speakers::Record(float seconds) {
    // Half a second gives 22050 samples. Voices are not fed in here, and at pitch 1 a full queue
    // lasts about 1.5 s, so longer recordings need calls to `Update` in between.
    std::vector<StereoSample> samples(static_cast<std::size_t>(seconds * AudioClip::SampleRate));
    alcRenderSamplesSOFT(device->handle, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

}  // namespace hamletry
