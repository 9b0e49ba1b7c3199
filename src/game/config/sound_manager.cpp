/*
 * Plays sounds by ID from a table and keeps a list of those under way, each paired with its audio
 * source. Play adds to the list; StopAllSounds takes entries out and destroys their objects, both
 * for finished sounds on each frame and for explicit stops. Two saved switches, one for music and
 * one for effects, decide whether a type may play. The table must be filled before OnStart, which
 * begins the looping sounds.
 */
#include "game/config/sound_manager.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "platform/console.h"
#include "platform/enum_name.h"
#include "platform/text.h"

namespace quendale {
namespace {

constexpr char kMusicOn[] = "is_music_on";
constexpr char kSoundEffectsOn[] = "is_sound_effects_on";

}  // namespace

void SoundManager::OnCreateInstance() {
    if (SaveManager* saves = SaveManager::Instance()) saves->Register(*this);
    LoadSave();
}

void SoundManager::OnStart() {
    PlayAtStart(SoundType::SoundEffect);
    PlayAtStart(SoundType::Music);
}

void SoundManager::OnFrame() {
    // Looping sounds are kept here even when silent; they leave through Stop.
    StopAllSounds([](const PlayingSound& sound) {
        return !sound.audioSource->loop && !sound.audioSource->IsPlaying();
    });
}

// The switch must change before PlayAtStart, because Play refuses a type that is off. Setting the
// same state again does nothing, so running music is not restarted. Switching off also drops
// one-shot sounds, and these do not come back.
void SoundManager::SetSoundTypeOnOff(SoundType type, bool on) {
    if (std::exchange(Switch(type), on) == on) return;
    if (on) {
        PlayAtStart(type);
    } else {
        Stop(type);
    }
}

void SoundManager::Play(SOUND_ID id, bool loop, float delay) {
    const SoundInfo* info = GetSoundInfo(id);
    if (!info) {
        console::Error("[SoundManager] There is no Sound Info with the given id: {}", EnumName(id));
        return;
    }
    if (!Switch(info->type)) return;

    // A new source for each call lets a sound overlap itself.
    AudioSource& source = CreateAudioSource(id);
    source.clip = info->audioClip;
    source.volume = info->clipVolume;
    source.loop = loop;
    source.Play(delay);
    playingSounds.push_back({*info, source});
}

void SoundManager::Stop(SOUND_ID id) {
    StopAllSounds([id](const PlayingSound& sound) { return sound.soundInfo.id == id; });
}

void SoundManager::Stop(SoundType type) {
    StopAllSounds([type](const PlayingSound& sound) { return sound.soundInfo.type == type; });
}

// The pointer leads into soundInfos and is good until that vector changes; null means the ID is
// not in the table.
const SoundInfo* SoundManager::GetSoundInfo(SOUND_ID id) const {
    const auto found = std::ranges::find(soundInfos, id, &SoundInfo::id);
    return found == soundInfos.end() ? nullptr : &*found;
}

Json SoundManager::Save() const {
    return {{kMusicOn, musicOn}, {kSoundEffectsOn, soundEffectsOn}};
}

void SoundManager::LoadSave() {
    const std::optional<SaveNode> record = SaveManager::LoadSave(*this);
    if (!record) return;
    musicOn = (*record)[kMusicOn].AsBool(musicOn);
    soundEffectsOn = (*record)[kSoundEffectsOn].AsBool(soundEffectsOn);
}

void SoundManager::PlayAtStart(SoundType type) {
    for (const SoundInfo& info : soundInfos) {
        if (info.type != type || !info.playAndLoopOnStart) continue;
        // The settings may have switched the type on before this manager started.
        const bool looping = std::ranges::any_of(playingSounds, [&](const PlayingSound& sound) {
            return sound.soundInfo.id == info.id && sound.audioSource->loop;
        });
        if (!looping) Play(info.id, true);
    }
}

AudioSource& SoundManager::CreateAudioSource(SOUND_ID id) {
    return Object().AddChild(fmt::format("sound_{}", EnumName(id))).Add<AudioSource>();
}

void SoundManager::StopAllSounds(const std::function<bool(const PlayingSound&)>& matches) {
    // The predicate also destroys the object, which works because erase_if tests each entry
    // exactly once.
    std::erase_if(playingSounds, [&](const PlayingSound& sound) {
        if (!matches(sound)) return false;
        sound.audioSource->Object().DestroyNow();
        return true;
    });
}

std::vector<SoundInfo> GameSoundTable() {
    // BUTTON_CLICK with "wav" becomes "sounds/button_click.wav". If the resources find no such
    // file, the clip keeps this relative name.
    const auto clip = [](SOUND_ID id, std::string_view extension) {
        const std::string name = fmt::format("sounds/{}.{}", ToLower(EnumName(id)), extension);
        return AudioClip{World::Current().GetResources().FindFile(name).value_or(name)};
    };

    using enum SOUND_ID;
    std::vector<SoundInfo> table{
        {.id = MUSIC, .audioClip = clip(MUSIC, "ogg"), .type = SoundType::Music, .playAndLoopOnStart = true}};
    // A new ID must be listed here too, or Play logs an error instead of playing it.
    for (const SOUND_ID id : {BUTTON_CLICK, HIGHLIGHT, HINT, WORD_FOUND, LEVEL_COMPLETED, LEVEL_FAILED,
                              UNLOCK_CATEGORY, DELETE_MESSAGE, POP, LEVEL_LOCKED, LEVEL_START}) {
        table.push_back({.id = id, .audioClip = clip(id, "wav")});
    }
    return table;
}

}  // namespace quendale
