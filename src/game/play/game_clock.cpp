/*
 * Runs a stopwatch and a countdown in step, so the time played is known with or without a limit.
 */
#include "game/play/game_clock.h"

#include <array>

namespace quendale {
namespace {

// The seconds left at which the countdown ticks.
constexpr auto kTickTimes =
    std::to_array<float>({6,    5,    4,    3.5f, 3,    2.5f, 2,    1.75f, 1.5f, 1.25f, 1,
                          0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f,  0.1f, 0});
constexpr double kLastMoment = 0.1;

}  // namespace

void GameClock::Reset(float limit) {
    *this = {};
    // Set after the assignment, which would wipe it.
    bonusTimer.timeout = limit;
}

void GameClock::Run() {
    if (IsRunning()) return;
    timer.Run();
    bonusTimer.Run();
}

void GameClock::Pause() {
    if (!IsRunning()) return;
    timer.Pause();
    bonusTimer.Pause();
}

bool GameClock::TakeTick() {
    // Hands out one tick per call: if the time left drops from 7 to 4.5, the ticks for 6 and 5
    // come on two successive calls.
    if (!IsTimed() || ticksTaken == kTickTimes.size() || Shown() >= kTickTimes[ticksTaken]) return false;
    ++ticksTaken;
    return true;
}

bool GameClock::IsUp() const {
    return IsTimed() && Shown() <= kLastMoment;
}

}  // namespace quendale
