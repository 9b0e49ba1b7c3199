#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/audio_source.h"

namespace quendale {

// Plays through SDL_mixer: effects from memory, many at once, and one Ogg file at a time as a stream.
class SdlAudioDevice final : public AudioDevice {
public:
    // Throws one line when there is no sound device.
    SdlAudioDevice();

    std::unique_ptr<Voice> Play(const AudioClip& clip, float volume, bool loop) override;
    // Holds every sound where it is.
    void SetPaused(bool paused);

private:
    class Mixer;
    class MixerVoice;

    std::shared_ptr<Mixer> mixer;
};

}  // namespace quendale
