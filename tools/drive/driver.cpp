/*
 * Runs a session one frame at a time, each advancing the game by a sixtieth of a second however
 * long it really takes. Pointer, wheel and keyboard methods all go through Frame, which hands the
 * event to the input before the tick, so that tick already sees it. Look and Shot only bring the
 * layout up to date and read the stage; no game time passes.
 */
#include "drive/driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/sdl/offscreen_capture.h"

namespace quendale {
namespace {

constexpr std::chrono::seconds kPatience{3};
constexpr int kFinger = 0;

// The top row of pixels is inside the display, and the row numbered as its height is not.
Vec2 OnDisplay(Vec2 position) {
    // On a display 1920 high, row 0 would flip to 1920, just outside; the nudge makes it 1919.99.
    constexpr Vec2 kIntoPixel{0, 0.01f};
    return FlipY(position + kIntoPixel);
}

}  // namespace

Driver::Driver(const LaunchOptions& options, const SessionSetup& setup) : session(options, setup) {
    Provide<ScreenCapture>(std::make_shared<OffscreenCapture>());
    Provide<Clipboard>(std::make_shared<Clipboard>());
    session.Start();
    Frames(1);
}

// Sums the frame and change counts but keeps the largest time. A count of zero or less runs
// nothing and returns zeros.
FrameReport Driver::Frames(int count) {
    FrameReport report;
    for (; report.frames < count; ++report.frames) {
        const FrameReport frame = Frame();
        report.changed += frame.changed;
        report.worstMilliseconds = std::max(report.worstMilliseconds, frame.worstMilliseconds);
    }
    return report;
}

FrameReport Driver::Frame(const std::function<void(Input&)>& event) {
    OnFrameBegins.Raise();
    if (event) event(Input::Current());
    // Comes after the event, so work it started is waited for too, and before the timer, so the
    // wait is not measured.
    GetWorld().Background().Settle(kPatience);

    const double start = SystemSteadySeconds();
    GetWorld().Tick(1.0 / kFramesPerSecond);
    const bool changed = recorder.Record();
    const FrameReport report{1, changed ? 1 : 0, (SystemSteadySeconds() - start) * 1000};
    OnFrameEnded.Raise(changed ? &recorder.Frame() : nullptr);
    return report;
}

FrameReport Driver::Wait(double seconds) {
    // Rounds to whole frames: 0.5 seconds is 30 frames, while 0.008 is none.
    return Frames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void Driver::Down(Vec2 position) {
    Frame([&](Input& input) { input.PointerDown(kFinger, OnDisplay(position)); });
}

void Driver::Move(Vec2 position) {
    Frame([&](Input& input) { input.PointerMove(kFinger, OnDisplay(position)); });
}

void Driver::Up(Vec2 position) {
    Frame([&](Input& input) { input.PointerUp(kFinger, OnDisplay(position)); });
}

// Press and release fall in separate frames, so a tap takes two ticks.
void Driver::Tap(Vec2 position) {
    Down(position);
    Up(position);
}

void Driver::Wheel(Vec2 position, float notches) {
    Frame([&](Input& input) { input.Wheel(OnDisplay(position), notches); });
}

void Driver::Type(std::string_view text) {
    Frame([&](Input& input) { input.Text(text); });
}

void Driver::Press(Key key) {
    Frame([&](Input& input) { input.KeyPress(key); });
}

void Driver::SetClock(LocalTime now) {
    GetWorld().SetWallClock(ToUtc(now));
}

void Driver::SetPaused(bool paused) {
    if (paused) Input::Current().CancelPointers();
    GetWorld().SetPaused(paused);
}

void Driver::SetFocused(bool focused) {
    if (!focused) Input::Current().CancelPointers();
    GetWorld().SetFocused(focused);
}

View Driver::Look() {
    GetWorld().OnLayoutDue.Raise();
    return CurrentView();
}

int Driver::Shot(const std::filesystem::path& file) {
    // Draws into a list of its own, leaving the recorder's last frame as it was.
    GetWorld().OnLayoutDue.Raise();
    DrawList frame;
    DrawStage(frame);
    return Service<ScreenCapture>().SavePng(frame, {{}, frame.size}, file);
}

}  // namespace quendale
