#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/component.h"

namespace quendale {

struct AudioClip {
    std::filesystem::path file;
};

// The host's loudspeaker, a service. A world without one is silent.
class AudioDevice {
public:
    // One sounding clip. Dropping it cuts the sound.
    class Voice {
    public:
        virtual ~Voice() = default;
        virtual bool IsPlaying() const = 0;
    };

    virtual ~AudioDevice() = default;
    // Nothing when the clip cannot be played.
    virtual std::unique_ptr<Voice> Play(const AudioClip& clip, float volume, bool loop) = 0;
};

// Plays one clip from its beginning. It falls silent when it is disabled or destroyed.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;
    bool loop = false;

    void Play(float delay = 0);
    void Stop();
    // Also while it waits out its delay.
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }
    Routine PlayAfter(float delay);

    RoutineHandle starting;
    std::unique_ptr<AudioDevice::Voice> voice;
};

}  // namespace quendale
