#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "drive/view.h"
#include "engine/ui/input.h"
#include "engine/ui/stage.h"
#include "game/app/session.h"

namespace quendale {

struct FrameReport {
    int frames = 0;
    // Those whose draw list differed from the one before.
    int changed = 0;
    double worstMilliseconds = 0;
};

// The assembled game with no window, no sound and a virtual clock, worked through the real input path.
// Positions are pixels from the top left. Its end is a normal quit.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    // Runs the first frame. Throws as a `Session` does.
    Driver(const LaunchOptions& options, const SessionSetup& setup);

    // Around each frame with the event that leads it, for those who measure. The list is null when the
    // picture has not changed.
    Event<> OnFrameBegins;
    Event<const DrawList*> OnFrameEnded;

    World& GetWorld() { return session.GetWorld(); }

    // Each piece of background work is first given a few real seconds to finish.
    FrameReport Frames(int count);
    FrameReport Wait(double seconds);

    // A frame runs after each pointer and keyboard event.
    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up(Vec2 position);
    void Tap(Vec2 position);
    // Positive notches scroll downwards.
    void Wheel(Vec2 position, float notches);
    void Type(std::string_view text);
    void Press(Key key);

    void SetClock(LocalTime now);
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    View Look();
    // Draws the frame with the real renderer into a PNG, and returns the number of draw calls.
    int Shot(const std::filesystem::path& file);

private:
    FrameReport Frame(const std::function<void(Input&)>& event = {});

    Session session;
    FrameRecorder recorder;
};

}  // namespace quendale
