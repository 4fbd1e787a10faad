#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace hamletry {

class AudioSource;

/// The sound device. While one exists, audio sources are heard on it; without one the game is silent.
class Speakers {
public:
    /// The system's default output, or null when the machine has none.
    static std::unique_ptr<Speakers> Open();
    /// Speakers that play only into `Record`.
    static std::unique_ptr<Speakers> OpenLoopback();
    static Speakers* Current() { return current; }
    ~Speakers();

    void Play(const AudioSource& source);
    void Stop(const AudioSource& source);
    void PlayOnce(const ClipPtr& clip, float volume, float pitch);
    /// Each frame: keeps the clips flowing, follows the sources' volume and pitch, and frees what has ended.
    void Update();

    /// What a loopback plays next.
    std::vector<StereoSample> Record(float seconds);

private:
    struct Device;
    class Voice;

    explicit Speakers(std::unique_ptr<Device> device);
    static std::unique_ptr<Speakers> On(std::unique_ptr<Device> device);

    static inline Speakers* current = nullptr;
    std::unique_ptr<Device> device;
    std::vector<std::unique_ptr<Voice>> voices;
};

}  // namespace hamletry
