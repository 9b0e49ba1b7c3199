#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/puzzle/worker.h"

namespace quendale {

// Waits in the scene for a worker and reports its end on the main thread. Destroying it stops the worker, and
// nothing is reported then.
class WorkerBehaviour final : public Component {
public:
    using Completion = std::function<void(Worker& finished)>;

    // Starts the worker and puts an object into the scene that lasts until the work has ended.
    static WorkerBehaviour& Start(std::shared_ptr<Worker> worker, Completion onFinished,
                                  std::string name = "worker");

    WorkerBehaviour(std::shared_ptr<Worker> worker, Completion onFinished);

    bool IsFinished() const { return job.Finished(); }

private:
    void OnFrame() override;
    void OnDestroy() override { job = {}; }

    std::shared_ptr<Worker> worker;
    BackgroundWork::Job job;
    Completion onFinished;
};

}  // namespace quendale
