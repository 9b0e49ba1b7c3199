#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "kit/essentials/action_queue.h"
#include "kit/essentials/scene_singleton.h"

namespace quendale {

// Runs queued actions in the next frame, together with any that they queue in turn. The world is the main
// thread's alone, so a worker is handed `Queue()` when it is started.
class ThreadHelper : public SceneSingleton<ThreadHelper> {
public:
    static void RunOnMainThread(std::function<void()> action) { Queue()->Enqueue(std::move(action)); }

    static std::shared_ptr<ActionQueue> Queue() {
        const ThreadHelper* helper = Instance();
        // A world that is quitting runs no further frame.
        return helper ? helper->executionQueue : std::make_shared<ActionQueue>();
    }

private:
    void OnFrame() override {
        while (executionQueue->RunPending()) {
        }
    }

    std::shared_ptr<ActionQueue> executionQueue = std::make_shared<ActionQueue>();
};

}  // namespace quendale
