/*
 * Plays sounds through one SDL_mixer device that the `SdlAudioDevice` and its voices share. `Play`
 * has the `Mixer` start a file on a channel and wraps that channel in a `MixerVoice`, which
 * registers itself as the channel's owner. A voice acts on its channel only while it is still the
 * registered owner. Because each voice holds the mixer by shared pointer, the device closes only
 * after the last of them is gone.
 */
#include "engine/sdl/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/scene/geometry.h"
#include "engine/sdl/sdl_handle.h"
#include "engine/sdl/sdl_subsystem.h"
#include "platform/console.h"
#include "platform/muted_stderr.h"

namespace quendale {
namespace {

constexpr int kSampleRate = 44100;
// About 12 ms, so that a sound follows the finger.
constexpr int kBufferSamples = 512;
constexpr int kEffectChannels = 32;
// The stream is counted as one more channel.
constexpr int kStreamChannel = kEffectChannels;
constexpr int kAllChannels = -1;
constexpr int kForEver = -1;

}  // namespace

// The open device with its loaded sounds. It lasts until the last voice is gone.
class SdlAudioDevice::Mixer {
public:
    Mixer() {
        // The `audio` member has already started SDL's audio part here. If this throws, that
        // member is destroyed and stops it again.
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) ThrowSdlError(kFailure);
        Mix_AllocateChannels(kEffectChannels);
    }

    ~Mixer() {
        // Sounds are freed before the device is closed, and `audio` is stopped only after this
        // body has run.
        stream.reset();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    // These two return the channel that plays.
    std::optional<int> StartEffect(const std::filesystem::path& file, int volume, bool loop) {
        // A file that cannot be read stays in the map as null: it is logged once, and later calls
        // return nothing without touching the disk.
        const auto [entry, isNew] = effects.try_emplace(file);
        if (isNew) entry->second.reset(Checked(Mix_LoadWAV(file.c_str()), file));
        // Gives -1 when all 32 channels are busy. The new effect is then dropped rather than
        // cutting off an older one.
        const int channel = Mix_GroupAvailable(kAllChannels);
        if (!entry->second || channel < 0) return std::nullopt;
        // A channel keeps its volume from one sound to the next, so it is set before every start.
        Mix_Volume(channel, volume);
        Mix_PlayChannel(channel, entry->second.get(), loop ? kForEver : 0);
        return channel;
    }

    std::optional<int> StartStream(const std::filesystem::path& file, int volume, bool loop) {
        // The new file is loaded first, then the old stream is freed, which also stops it. If
        // loading fails, the old stream is stopped all the same.
        stream.reset(Checked(Mix_LoadMUS(file.c_str()), file));
        if (!stream) return std::nullopt;
        Mix_VolumeMusic(volume);
        Mix_PlayMusic(stream.get(), loop ? kForEver : 0);
        return kStreamChannel;
    }

    // Channels are used again, and a voice must not answer for the sound that came after its own.
    std::array<const Voice*, kStreamChannel + 1> owners{};

private:
    static constexpr const char* kFailure = "There is no sound device";

    template <class Sound>
    static Sound* Checked(Sound* sound, const std::filesystem::path& file) {
        if (!sound) console::Error("The sound {} cannot be read: {}", file.string(), Mix_GetError());
        return sound;
    }

    SdlSubsystem audio{SDL_INIT_AUDIO, kFailure};
    std::map<std::filesystem::path, SdlHandle<Mix_Chunk, Mix_FreeChunk>> effects;
    SdlHandle<Mix_Music, Mix_FreeMusic> stream;
};

class SdlAudioDevice::MixerVoice final : public Voice {
public:
    MixerVoice(std::shared_ptr<Mixer> device, int channel) : mixer(std::move(device)), channel(channel) {
        // Takes the channel over from an earlier voice, which from now on reports that it is not
        // playing and stops nothing.
        mixer->owners[channel] = this;
    }

    ~MixerVoice() override {
        // The channel may already play a later voice's sound, which must not be halted here.
        if (mixer->owners[channel] != this) return;
        mixer->owners[channel] = nullptr;
        if (channel == kStreamChannel) {
            Mix_HaltMusic();
        } else {
            Mix_HaltChannel(channel);
        }
    }

    bool IsPlaying() const override {
        if (mixer->owners[channel] != this) return false;
        return (channel == kStreamChannel ? Mix_PlayingMusic() : Mix_Playing(channel)) != 0;
    }

private:
    std::shared_ptr<Mixer> mixer;
    int channel;
};

std::shared_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    // A failed start arrives as the `std::runtime_error` of `ThrowSdlError`; other exceptions pass
    // through.
    try {
        // Each of the system's sound libraries complains at length about every device it tries in vain.
        const MutedStderr muted;
        return std::make_shared<SdlAudioDevice>();
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

SdlAudioDevice::SdlAudioDevice() : mixer(std::make_shared<Mixer>()) {}

std::unique_ptr<AudioDevice::Voice> SdlAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    // SDL_mixer counts volume from 0 to 128, so 0.5 becomes 64.
    const int level = static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
    // The comparison is exact: only a lower-case ".ogg" is streamed, and everything else is loaded
    // whole as an effect.
    const std::optional<int> channel = clip.file.extension() == ".ogg"
                                           ? mixer->StartStream(clip.file, level, loop)
                                           : mixer->StartEffect(clip.file, level, loop);
    return channel ? std::make_unique<MixerVoice>(mixer, *channel) : nullptr;
}

void SdlAudioDevice::SetPaused(bool paused) {
    if (paused) {
        Mix_Pause(kAllChannels);
        Mix_PauseMusic();
    } else {
        Mix_Resume(kAllChannels);
        Mix_ResumeMusic();
    }
}

}  // namespace quendale
