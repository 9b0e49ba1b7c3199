#pragma once

namespace quendale {

// A pausable clock that counts real seconds up.
class StopWatch {
public:
    enum class STATUS { STOPPED, RUNNING, PAUSED };

    void Run();
    // Pausing again begins a new pause: the time since the first one then counts as run.
    void Pause();
    void Stop() { status = STATUS::STOPPED; }

    float CheckTime() const;
    STATUS Status() const { return status; }

private:
    STATUS status = STATUS::STOPPED;
    double startTime = 0;
    double pauseStartTime = 0;
    double pauseDelta = 0;
};

}  // namespace quendale
