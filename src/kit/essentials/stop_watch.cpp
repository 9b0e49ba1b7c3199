/*
 * Measures run time as the time since the start less the finished pauses, which `Run` adds up on
 * resuming.
 */
#include "kit/essentials/stop_watch.h"

#include "engine/scene/world.h"

namespace quendale {

void StopWatch::Run() {
    if (status == STATUS::STOPPED) {
        startTime = Time().real;
        pauseDelta = 0;
    } else if (status == STATUS::PAUSED) {
        pauseDelta += Time().real - pauseStartTime;
    }
    status = STATUS::RUNNING;
}

void StopWatch::Pause() {
    // A clock that never ran is paused at zero.
    if (status == STATUS::STOPPED) Run();
    pauseStartTime = Time().real;
    status = STATUS::PAUSED;
}

float StopWatch::CheckTime() const {
    if (status == STATUS::STOPPED) return 0;
    // Started at 10, paused from 15 to 18, it reads 5 during the pause and 7 at 20.
    const double until = status == STATUS::PAUSED ? pauseStartTime : Time().real;
    return static_cast<float>(until - startTime - pauseDelta);
}

}  // namespace quendale
