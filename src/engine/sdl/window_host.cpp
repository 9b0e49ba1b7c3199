#include "engine/sdl/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <future>
#include <thread>
#include <utility>

#include "engine/sdl/sdl_audio_device.h"
#include "engine/sdl/sdl_input.h"
#include "engine/sdl/sdl_window.h"
#include "engine/ui/input.h"
#include "platform/console.h"
#include "platform/device_facts.h"
#include "platform/environment.h"
#include "platform/muted_stderr.h"

namespace quendale {
namespace {

using Duration = std::chrono::duration<double>;

constexpr int kLeastWidth = 180;
constexpr int kLeastHeight = 320;
constexpr int kUsualRefreshRate = 60;
// A drawn frame wakes this much early, so that the display's own beat sets the pace.
constexpr double kVsyncSlack = 0.002;
constexpr int kMinimisedPollMilliseconds = 100;
// Waits on the clock that end close together share a frame.
constexpr double kShortestFrame = 0.002;

class SdlClipboard final : public Clipboard {
public:
    std::string GetText() const override {
        const SdlHandle<char, SDL_free> text(SDL_GetClipboardText());
        return text ? text.get() : "";
    }
    void SetText(const std::string& value) override { SDL_SetClipboardText(value.c_str()); }
};

void SetHints() {
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, EnvironmentVariable("WAYLAND_DISPLAY").empty() ? "x11" : "x11,wayland");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

// The parts of SDL read the hints as they start, and the first to start sets up what they all share, so
// SDL starts here on this thread before any part starts on another.
SdlSubsystem StartSdl() {
    SetHints();
    // A script's background job starts with this signal ignored, and SDL would leave it so.
    std::signal(SIGINT, SIG_DFL);
    return SdlSubsystem(SDL_INIT_EVENTS, "SDL cannot start");
}

// What is thrown says it all, without the display libraries' own complaints.
std::shared_ptr<SdlWindow> ConnectToDisplay(std::optional<Vec2> size) {
    const MutedStderr muted;
    return std::make_shared<SdlWindow>(size);
}

}  // namespace

WindowHost::WindowHost(World& world, const WindowSetup& setup) : world(world), events(StartSdl()) {
    SDL_SetHint(SDL_HINT_APP_NAME, setup.title.c_str());
    // Looking for a sound device and loading the graphics driver both take a good while, mostly waiting,
    // so they go side by side.
    auto sound = std::async(std::launch::async, [] {
        std::shared_ptr<SdlAudioDevice> device = SdlAudioDevice::Open();
        // SDL keeps a thread's error text until it hears that the thread is done with SDL.
        SDL_TLSCleanup();
        return device;
    });
    window = ConnectToDisplay(setup.size);
    Open(setup);
    if (auto* device = FindService<DeviceFacts>()) window->DescribeGraphics(*device);

    Provide<ScreenCapture>(window);
    Provide<Clipboard>(std::make_shared<SdlClipboard>());
    audio = sound.get();
    if (audio) Provide<AudioDevice>(audio);
}

void WindowHost::Run() {
    lastTick = SystemSteadySeconds();
    while (!world.QuitRequested()) {
        if (minimised) SDL_WaitEventTimeout(nullptr, kMinimisedPollMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);) console::Guard("window event", [&] { Handle(event); });
        if (minimised) continue;

        Advance();
        bool drawn = false;
        console::Guard("drawing a frame", [&] { drawn = Draw(); });
        SleepOutFrame(drawn);
    }
}

void WindowHost::Open(const WindowSetup& setup) {
    SDL_Window* handle = window->Handle();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(handle, &width, &height);
    SDL_SetWindowTitle(handle, setup.title.c_str());
    SDL_SetWindowMinimumSize(handle, std::min(width, kLeastWidth), std::min(height, kLeastHeight));
    window->SetIcon(setup.icon);
    window->SetVsync(true);
    SDL_ShowWindow(handle);
    window->FitFrameToDesktop();
    world.SetDisplay(window->SizeInPixels());
}

void WindowHost::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return world.RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        case SDL_RENDER_DEVICE_RESET: exposed = true; return window->RestoreTextures();
        default: return ForwardInput(event, *window);
    }
}

void WindowHost::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_EXPOSED: exposed = true; return window->FitFrameToDesktop();
        case SDL_WINDOWEVENT_SIZE_CHANGED: return world.SetDisplay(window->SizeInPixels());
        case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return SetMinimised(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetMinimised(false); return world.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::Current().CancelPointers(); return world.SetFocused(false);
        default: return;
    }
}

void WindowHost::SetMinimised(bool on) {
    if (std::exchange(minimised, on) == on) return;
    if (on) {
        Input::Current().CancelPointers();
    } else {
        // The time away must pass before the world hears that it is back, or it would count as time played.
        Advance();
        exposed = true;
    }
    if (audio) audio->SetPaused(on);
    world.SetPaused(on);
}

void WindowHost::Advance() {
    const double now = SystemSteadySeconds();
    const Duration elapsed(now - std::exchange(lastTick, now));
    world.SetWallClock(SystemUtcNow() - std::chrono::round<UtcTime::duration>(elapsed));
    world.Tick(elapsed.count());

    FollowKeyboardFocus(*window);
    const bool keepAwake = world.GetDisplay().keepAwake;
    if (std::exchange(keepingAwake, keepAwake) != keepAwake) {
        keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
}

bool WindowHost::Draw() {
    const bool changed = recorder.Record();
    if (!std::exchange(exposed, false) && !changed && !window->AwaitsPictures()) return false;
    return window->Present(recorder.Frame());
}

// Also after a drawn frame, since not every driver waits for the display. A wait on the clock ends with the
// frame after it is due, so that frame comes when it is due rather than on the next beat.
void WindowHost::SleepOutFrame(bool drawn) const {
    SDL_DisplayMode mode{};
    if (drawn) SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window->Handle()), &mode);
    double period = 1.0 / std::max(mode.refresh_rate, kUsualRefreshRate) - (drawn ? kVsyncSlack : 0);
    if (const std::optional<double> due = world.SecondsToNextDue()) {
        period = std::min(period, std::max(*due, kShortestFrame));
    }
    std::this_thread::sleep_for(Duration(lastTick + period - SystemSteadySeconds()));
}

}  // namespace quendale
