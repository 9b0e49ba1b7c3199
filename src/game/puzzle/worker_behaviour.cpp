#include "game/puzzle/worker_behaviour.h"

#include <utility>

#include "engine/scene/world.h"

namespace quendale {

WorkerBehaviour& WorkerBehaviour::Start(Worker& worker, std::function<void()> onFinished, std::string name) {
    SceneObject& object = World::Current().Root().AddChild(std::move(name));
    return object.Add<WorkerBehaviour>(worker.StartWorker(), std::move(onFinished));
}

WorkerBehaviour::WorkerBehaviour(BackgroundWork::Job job, std::function<void()> onFinished)
    : job(std::move(job)), onFinished(std::move(onFinished)) {}

void WorkerBehaviour::OnFrame() {
    if (!IsFinished()) return;
    const auto report = std::move(onFinished);
    Object().DestroyNow();
    if (report) report();
}

}  // namespace quendale
