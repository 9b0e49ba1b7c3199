#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace quendale {

// Actions that any thread may add and the main thread runs.
class ActionQueue {
public:
    // Throws for an empty action.
    void Enqueue(std::function<void()> action);
    // Runs, in order, what was queued before this call. Returns whether there was anything.
    bool RunPending();

private:
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

}  // namespace quendale
