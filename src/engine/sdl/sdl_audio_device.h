#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/audio_source.h"

namespace quendale {

// Plays through SDL_mixer: effects from memory, many at once, and one Ogg file at a time as a stream.
class SdlAudioDevice final : public AudioDevice {
public:
    // Null when there is no sound device, which is no news to the player and is not reported.
    static std::shared_ptr<SdlAudioDevice> Open();
    // Throws when there is none.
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
