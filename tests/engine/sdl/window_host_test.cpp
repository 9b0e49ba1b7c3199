/*
 * Checks the SDL side: the host's event loop, sound playback, window sizing and opening an audio
 * device. The fixture selects SDL drivers that need no screen or sound card, then builds a
 * WindowHost on the test's world. Input is queued in SDL before Run, which works through it in
 * order and returns on the quit signal.
 */
#include "engine/sdl/window_host.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

#include "engine/scene/audio_source.h"
#include "engine/sdl/sdl_audio_device.h"
#include "engine/sdl/sdl_window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/place.h"
#include "engine/ui/pointer_target.h"
#include "platform/device_facts.h"
#include "platform/files.h"
#include "support/scoped_variable.h"
#include "support/world_test.h"

namespace quendale {
namespace {

void Send(SDL_Event event) {
    // SDL copies the event into its queue, so the local may go.
    SDL_PushEvent(&event);
}

void SendWindowEvent(SDL_WindowEventID kind) {
    Send({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(kind)}});
}

void SendMouse(Uint8 state, int x, int y) {
    const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    Send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .state = state, .x = x, .y = y}});
}

class Witness : public Button {
public:
    std::vector<std::string> heard;

private:
    void OnClick(const PointerEvent&) override { heard.emplace_back("click"); }
    void OnFrame() override { heard.emplace_back("frame"); }
    void OnPause(bool paused) override { heard.emplace_back(paused ? "pause" : "resume"); }
};

class Window : public WorldTest {
protected:
    // Order matters: the drivers must be chosen and the facts provided before the host is built.
    // Members are destroyed in reverse, so the variables are restored only after the host is gone.
    ScopedVariable video{"SDL_VIDEODRIVER", "offscreen"};
    ScopedVariable audio{"SDL_AUDIODRIVER", "dummy"};
    DeviceFacts& facts = Provide<DeviceFacts>(std::make_shared<DeviceFacts>());
    WindowHost host{*world, {.size = Vec2{270, 480}}};
};

TEST_F(Window, HandsOnClicksAndPausesAndQuitsOnASignal) {
    Witness& top = Spawn<Canvas>().Object().AddChild("top", place::Top(400)).Add<Witness>();
    SendMouse(SDL_PRESSED, 100, 50);
    SendMouse(SDL_RELEASED, 100, 50);
    // Near the bottom of the 480 high window and outside the button, so it adds no click.
    SendMouse(SDL_PRESSED, 100, 430);
    SendMouse(SDL_RELEASED, 100, 430);

    // The pause falls between press and release, so this pair must not count as a click.
    SendMouse(SDL_PRESSED, 100, 50);
    SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    SendWindowEvent(SDL_WINDOWEVENT_RESTORED);
    SendMouse(SDL_RELEASED, 100, 50);
    // Raised before Run, so building the host must already have replaced the signal's default
    // action, which would end the process.
    std::raise(SIGTERM);

    host.Run();
    EXPECT_THAT(top.heard, testing::ElementsAre("click", "pause", "frame", "resume", "frame"));
}

TEST_F(Window, NamesTheGraphicsDevice) {
    EXPECT_NE(facts.graphicsName, DeviceFacts().graphicsName);
    EXPECT_NE(facts.graphicsName, "");
}

TEST_F(Window, PlaysSoundsSideBySideAndAVoiceCutsOnlyItsOwn) {
    AudioDevice& device = Service<AudioDevice>();
    const auto play = [&](const char* name) {
        return device.Play({AssetsFolder() / "sounds" / name}, 1, true);
    };
    auto oldMusic = play("music.ogg");
    auto first = play("pop.wav");
    const auto music = play("music.ogg");
    const auto second = play("pop.wav");
    EXPECT_TRUE(first->IsPlaying());
    // Starting music replaces the music before it, whereas both pops go on together.
    EXPECT_FALSE(oldMusic->IsPlaying());

    first.reset();
    // This handle's music has already been replaced, so dropping it must not silence the new one.
    oldMusic.reset();
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(play("missing.wav"), nullptr);
}

TEST(WindowSize, ALargerSizeThanTheDesktopIsFittedToItInProportion) {
    EXPECT_EQ(FitWindowSize({540, 960}, {1280, 1024}), Vec2(540, 960));
    // The tighter side decides: 1024 / 5000 = 0.2048, and 3000 * 0.2048 = 614.4 becomes 614.
    EXPECT_EQ(FitWindowSize({3000, 5000}, {1280, 1024}), Vec2(614, 1024));
    EXPECT_EQ(FitWindowSize({4000, 1000}, {1280, 1024}), Vec2(1280, 320));

    const ScopedVariable video{"SDL_VIDEODRIVER", "offscreen"};
    const SdlWindow window(Vec2{4000, 8000});
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.Handle(), &width, &height);
    EXPECT_EQ(height, usable.h);
    EXPECT_EQ(width, usable.h / 2);
}

TEST(SoundDevice, IsMissedWithoutAWord) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "alsa");
    const ScopedVariable device("AUDIODEV", "no-such-card");
    // Captures the error stream itself, so messages printed by the ALSA library would be caught
    // too.
    testing::internal::CaptureStderr();
    EXPECT_EQ(SdlAudioDevice::Open(), nullptr);
    // Shows that the stream works again after the failed opening, and that nothing else was
    // written to it.
    console::Info("still heard");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "still heard\n");
}

}  // namespace
}  // namespace quendale
