#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "game/puzzle/worker.h"

namespace quendale {

// Waits in the scene for a worker and reports its end on the main thread. Destroying it stops the worker, and
// nothing is reported then.
class WorkerBehaviour final : public Component {
public:
    // Starts the worker and puts an object into the scene that lasts until the work has ended.
    static WorkerBehaviour& Start(Worker& worker, std::function<void()> onFinished,
                                  std::string name = "worker");

    WorkerBehaviour(BackgroundWork::Job job, std::function<void()> onFinished);

    bool IsFinished() const { return job.Finished(); }

private:
    void OnFrame() override;
    void OnDestroy() override { job = {}; }

    BackgroundWork::Job job;
    std::function<void()> onFinished;
};

}  // namespace quendale
