#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/world.h"
#include "engine/sdl/sdl_subsystem.h"
#include "engine/ui/stage.h"

union SDL_Event;

namespace quendale {

class SdlAudioDevice;
class SdlWindow;

struct WindowSetup {
    std::string title;
    // Without one, a portrait window that fits the desktop.
    std::optional<Vec2> size;
    Sprite icon;
};

// Runs a world in a desktop window, on the machine's clocks. It provides the world's `ScreenCapture`,
// `Clipboard` and, where there is a sound device, `AudioDevice`.
class WindowHost {
public:
    // Throws one line for the player when there is no display.
    WindowHost(World& world, const WindowSetup& setup);

    // Returns when the window is closed, SIGINT or SIGTERM arrives, or the world asks to quit.
    void Run();

private:
    void Open(const WindowSetup& setup);
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void SetMinimised(bool on);
    void Advance();
    bool Draw();
    void SleepOutFrame(bool drawn) const;

    World& world;
    SdlSubsystem events;
    std::shared_ptr<SdlWindow> window;
    std::shared_ptr<SdlAudioDevice> audio;
    FrameRecorder recorder;
    double lastTick = 0;
    bool minimised = false;
    bool exposed = true;
    bool keepingAwake = false;
};

}  // namespace quendale
