/*
 * Checks SoundManager by what a fake loudspeaker is sounding at a given moment. The manager asks
 * the AudioDevice for a voice and holds it, and the speaker keeps only weak references and lists
 * the clips that still play. Started launches the managers and runs the first frames, which start
 * the music, so "music" comes first in most of the expected lists. Time moves only through Wait,
 * which makes delays and clip lengths exact.
 */
#include "game/config/sound_manager.h"

#include <gmock/gmock.h>

#include "engine/ui/pointer_target.h"
#include "game/config/button_sound.h"
#include "game/config/shell_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A loudspeaker on which a clip that does not loop lasts one second.
class FakeSpeaker final : public AudioDevice {
public:
    std::unique_ptr<Voice> Play(const AudioClip& clip, float, bool loop) override {
        auto voice = std::make_unique<TimedVoice>();
        voice->clip = clip.file.stem();
        voice->loop = loop;
        // The caller owns the voice, and the speaker keeps a reference that turns empty when the
        // voice is destroyed. It must be taken before the return moves the pointer out.
        voices.emplace_back(*voice);
        return voice;
    }

    // Lists the clips in the order in which they were started, which the ordered matchers below
    // rely on.
    std::vector<std::string> Sounding() const {
        std::vector<std::string> clips;
        for (const auto& voice : voices) {
            if (voice && voice->IsPlaying()) clips.push_back(voice->clip);
        }
        return clips;
    }

private:
    struct TimedVoice final : Voice, Tracked {
        // A looping voice never ends by itself. It leaves the list only when its owner destroys
        // it.
        bool IsPlaying() const override { return loop || Time().now < end; }

        std::string clip;
        bool loop = false;
        double end = Time().now + 1;
    };

    std::vector<Ref<TimedVoice>> voices;
};

class Sound : public ShellTest {
protected:
    // The speaker is a member with an initializer, so it exists before this body runs. It has to
    // be provided before any launch.
    Sound() { Provide<AudioDevice>(speaker); }

    SoundManager& Started() {
        Launch();
        Frames();
        return SoundManager::Instance();
    }

    std::shared_ptr<FakeSpeaker> speaker = std::make_shared<FakeSpeaker>();
};

TEST_F(Sound, EverySoundOfTheTableHasItsFile) {
    const SoundManager& sounds = Started();
    // The walk needs ids without gaps and LEVEL_START as the last of them, because an id added
    // after it would not be checked.
    for (int id = 0; id <= static_cast<int>(SOUND_ID::LEVEL_START); ++id) {
        const SoundInfo* info = sounds.GetSoundInfo(static_cast<SOUND_ID>(id));
        ASSERT_TRUE(info) << id;
        EXPECT_TRUE(std::filesystem::exists(info->audioClip.file)) << info->audioClip.file;
    }
}

TEST_F(Sound, MusicLoopsOnceWhileItIsOn) {
    SoundManager& sounds = Started();
    // Two seconds are longer than a clip that does not loop, so music that still sounds must be
    // looping.
    Wait(2);
    EXPECT_THAT(speaker->Sounding(), ElementsAre("music"));

    sounds.SetSoundTypeOnOff(SoundType::Music, false);
    // A sound whose type is off is not played, even when asked for directly.
    sounds.Play(SOUND_ID::MUSIC, true);
    EXPECT_THAT(speaker->Sounding(), IsEmpty());

    sounds.SetSoundTypeOnOff(SoundType::Music, true);
    // Switching on what is already on must not add a second voice.
    sounds.SetSoundTypeOnOff(SoundType::Music, true);
    EXPECT_THAT(speaker->Sounding(), ElementsAre("music"));
}

TEST_F(Sound, MusicSwitchedOnBeforeTheStartIsNotStartedTwice) {
    StoreRecord("sound_manager", "{is_music_on:false,is_sound_effects_on:true}");
    Launch();
    EXPECT_FALSE(SoundManager::Instance().IsMusicOn());
    // This comes between the launch and the first frame. Both the switch and the start would play
    // the music, and only one of them may.
    SoundManager::Instance().SetSoundTypeOnOff(SoundType::Music, true);
    Frames();
    EXPECT_THAT(speaker->Sounding(), ElementsAre("music"));
}

TEST_F(Sound, AnEffectWaitsOutItsDelayAndItsObjectGoesWhenItEnds) {
    SoundManager& sounds = Started();
    sounds.Play(SOUND_ID::HINT, false, 0.5f);
    // 0.45 s is just short of the delay and 0.55 s just past it. The clip then lasts one second,
    // so at 1.55 s it has ended and its object is gone.
    Wait(0.45);
    EXPECT_THAT(speaker->Sounding(), ElementsAre("music"));
    Wait(0.1);
    EXPECT_THAT(speaker->Sounding(), ElementsAre("music", "hint"));
    EXPECT_TRUE(sounds.Object().Find("sound_HINT"));
    Wait(1);
    EXPECT_FALSE(sounds.Object().Find("sound_HINT"));
}

TEST_F(Sound, StoppingTakesOnlyThatIdOrType) {
    SoundManager& sounds = Started();
    sounds.Play(SOUND_ID::POP);
    sounds.Play(SOUND_ID::HINT);
    sounds.Play(SOUND_ID::POP, true);
    // Takes both voices of that id, the looping one too, and leaves the hint alone.
    sounds.Stop(SOUND_ID::POP);
    EXPECT_THAT(speaker->Sounding(), ElementsAre("music", "hint"));

    sounds.SetSoundTypeOnOff(SoundType::SoundEffect, false);
    sounds.Play(SOUND_ID::POP);
    EXPECT_THAT(speaker->Sounding(), ElementsAre("music"));
    // The child that is left belongs to the music. The refused effect must not leave an empty
    // object behind.
    EXPECT_EQ(sounds.Object().ChildCount(), 1u);
}

TEST_F(Sound, AnIdWithoutAnEntryIsLogged) {
    SoundManager& sounds = Started();
    sounds.soundInfos.clear();
    sounds.Play(SOUND_ID::POP);
    EXPECT_TRUE(log.Has("[SoundManager] There is no Sound Info with the given id: POP"));
    EXPECT_FALSE(sounds.Object().Find("sound_POP"));
}

TEST_F(Sound, AButtonClicksOnceThereIsAManager) {
    auto& button = Spawn<Button>();
    AddButtonSound(button.Object());
    // A click without a manager is silent and must not create one. The same button sounds later,
    // so it looks for the manager at each click.
    button.OnClicked.Raise();
    EXPECT_FALSE(SoundManager::Instantiated());

    Started();
    button.OnClicked.Raise();
    EXPECT_THAT(speaker->Sounding(), ElementsAre("music", "button_click"));
}

}  // namespace
}  // namespace quendale
