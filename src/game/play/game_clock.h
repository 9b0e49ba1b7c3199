#pragma once

#include <cstddef>

#include "kit/essentials/stop_watch.h"
#include "kit/essentials/timer.h"

namespace quendale {

// The time of one game: it counts up, or down from a limit with ticks that quicken towards the end. It may be
// run and paused in any order, any number of times.
class GameClock {
public:
    // Stands still at its start. A limit of 0 makes it count up.
    void Reset(float limit);
    void Run();
    void Pause();

    bool IsRunning() const { return timer.Status() == StopWatch::STATUS::RUNNING; }
    bool IsTimed() const { return Limit() > 0; }
    float Limit() const { return bonusTimer.timeout; }
    float Played() const { return timer.CheckTime(); }
    // The time left under a limit, otherwise the time played.
    float Shown() const { return IsTimed() ? bonusTimer.CheckTime() : Played(); }

    // Whether the next tick of the countdown is due. Each is reported once.
    bool TakeTick();
    bool IsUp() const;

private:
    StopWatch timer;
    Timer bonusTimer;
    std::size_t ticksTaken = 0;
};

}  // namespace quendale
