#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/audio_source.h"
#include "kit/essentials/save_manager.h"
#include "kit/essentials/singleton.h"

namespace quendale {

enum class SoundType { SoundEffect, Music };

enum class SOUND_ID {
    MUSIC,
    BUTTON_CLICK,
    HIGHLIGHT,
    HINT,
    WORD_FOUND,
    LEVEL_COMPLETED,
    LEVEL_FAILED,
    UNLOCK_CATEGORY,
    DELETE_MESSAGE,
    POP,
    LEVEL_LOCKED,
    LEVEL_START
};

struct SoundInfo {
    SOUND_ID id = SOUND_ID::BUTTON_CLICK;
    AudioClip audioClip;
    SoundType type = SoundType::SoundEffect;
    // Loops from the manager's start on, and again whenever its type is switched on.
    bool playAndLoopOnStart = false;
    float clipVolume = 1;
};

// Plays the sounds of its table, each on a child object of its own that goes when the sound is over.
class SoundManager final : public Singleton<SoundManager>, public ISaveable {
public:
    std::vector<SoundInfo> soundInfos;

    bool IsMusicOn() const { return musicOn; }
    bool IsSoundEffectsOn() const { return soundEffectsOn; }
    void SetSoundTypeOnOff(SoundType type, bool on);

    void Play(SOUND_ID id, bool loop = false, float delay = 0);
    void Stop(SOUND_ID id);
    void Stop(SoundType type);

    const SoundInfo* GetSoundInfo(SOUND_ID id) const;

    std::string SaveId() const override { return "sound_manager"; }
    Json Save() const override;

private:
    struct PlayingSound {
        SoundInfo soundInfo;
        Ref<AudioSource> audioSource;
    };

    void OnCreateInstance() override;
    void OnStart() override;
    void OnFrame() override;

    void LoadSave();
    bool& Switch(SoundType type) { return type == SoundType::Music ? musicOn : soundEffectsOn; }
    void PlayAtStart(SoundType type);
    AudioSource& CreateAudioSource(SOUND_ID id);
    void StopAllSounds(const std::function<bool(const PlayingSound&)>& matches);

    std::vector<PlayingSound> playingSounds;
    bool musicOn = true;
    bool soundEffectsOn = true;
};

// The game's own sounds, from the asset folder "sounds".
std::vector<SoundInfo> GameSoundTable();

}  // namespace quendale
