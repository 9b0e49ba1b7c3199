#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "platform/background_work.h"

namespace quendale {

// The base of a piece of work that runs on a thread of its own. The thread keeps the worker alive, and what
// the work wrote may be read once `Stopped` is true.
class Worker : public std::enable_shared_from_this<Worker> {
public:
    virtual ~Worker() = default;

    // Runs the worker in the world's background. Dropping the job stops it.
    [[nodiscard]] BackgroundWork::Job StartWorker();
    // Does the work on the calling thread: `Begin`, then `DoWork` until it is asked to stop.
    void Run();
    void Stop() { stopping = true; }

    bool Stopping() const { return stopping; }
    bool Stopped() const { return stopped; }
    float Progress() const { return progress; }

    // Called on the worker's thread once the work has ended.
    std::function<void()> OnStopped;

protected:
    virtual void Begin() = 0;
    virtual void DoWork() = 0;

    void SetProgress(float value) { progress = value; }

private:
    void SetStopped();

    std::atomic<bool> stopping = false;
    std::atomic<bool> stopped = false;
    std::atomic<float> progress = 0;
};

}  // namespace quendale
