/*
 * Ties a background worker to a scene object that checks its job each frame and, once that has
 * ended, removes itself and hands the worker to the callback.
 */
#include "game/puzzle/worker_behaviour.h"

#include <utility>

#include "engine/scene/world.h"

namespace quendale {

WorkerBehaviour& WorkerBehaviour::Start(std::shared_ptr<Worker> worker, Completion onFinished,
                                        std::string name) {
    SceneObject& object = World::Current().Root().AddChild(std::move(name));
    return object.Add<WorkerBehaviour>(std::move(worker), std::move(onFinished));
}

WorkerBehaviour::WorkerBehaviour(std::shared_ptr<Worker> worker, Completion onFinished)
    : worker(std::move(worker)), job(this->worker->StartWorker()), onFinished(std::move(onFinished)) {}

void WorkerBehaviour::OnFrame() {
    if (!IsFinished()) return;
    const auto report = std::move(onFinished);
    // Both members move to locals first, because the next line destroys the object that holds
    // them.
    const auto finished = std::move(worker);
    Object().DestroyNow();
    if (report) report(*finished);
}

}  // namespace quendale
