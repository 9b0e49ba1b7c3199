#pragma once

#include "kit/essentials/stop_watch.h"

namespace quendale {

// A pausable clock that counts real seconds down from `timeout`, and on below zero.
class Timer {
public:
    using STATUS = StopWatch::STATUS;

    float timeout = 45;

    void Run() { watch.Run(); }
    void Pause() { watch.Pause(); }
    void Stop() { watch.Stop(); }
    void Restart() {
        Stop();
        Run();
    }

    float CheckTime() const { return timeout - watch.CheckTime(); }
    STATUS Status() const { return watch.Status(); }

private:
    StopWatch watch;
};

}  // namespace quendale
