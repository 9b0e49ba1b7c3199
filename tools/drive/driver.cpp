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

FrameReport Driver::Frames(int count) {
    FrameReport report;
    for (; report.frames < count; ++report.frames) {
        GetWorld().Background().Settle(kPatience);
        const double start = SystemSteadySeconds();
        GetWorld().Tick(1.0 / kFramesPerSecond);
        if (recorder.Record()) ++report.changed;
        report.worstMilliseconds = std::max(report.worstMilliseconds, (SystemSteadySeconds() - start) * 1000);
    }
    return report;
}

FrameReport Driver::Wait(double seconds) {
    return Frames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void Driver::Down(Vec2 position) {
    Input::Current().PointerDown(kFinger, OnDisplay(position));
    Frames(1);
}

void Driver::Move(Vec2 position) {
    Input::Current().PointerMove(kFinger, OnDisplay(position));
    Frames(1);
}

void Driver::Up(Vec2 position) {
    Input::Current().PointerUp(kFinger, OnDisplay(position));
    Frames(1);
}

void Driver::Tap(Vec2 position) {
    Down(position);
    Up(position);
}

void Driver::Wheel(Vec2 position, float notches) {
    Input::Current().Wheel(OnDisplay(position), notches);
    Frames(1);
}

void Driver::Type(std::string_view text) {
    Input::Current().Text(text);
    Frames(1);
}

void Driver::Press(Key key) {
    Input::Current().KeyPress(key);
    Frames(1);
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
    GetWorld().OnLayoutDue.Raise();
    DrawList frame;
    DrawStage(frame);
    return Service<ScreenCapture>().SavePng(frame, {{}, frame.size}, file);
}

}  // namespace quendale
