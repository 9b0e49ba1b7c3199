#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "kit/essentials/action_queue.h"

namespace quendale {

// Runs queued actions once a frame. They stay pending until `SetUp` has made a dispatcher. The world is the
// main thread's alone, so a worker is handed `Queue()` when it is started.
class MainThreadDispatcher : public Component {
public:
    static void SetUp();

    static void executeInUpdate(std::function<void()> action);
    static std::shared_ptr<ActionQueue> Queue();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
};

}  // namespace quendale
