/*
 * Starts a board generation on a worker and passes its result on. A single reference to the
 * running behaviour answers every question about progress, and a new request first destroys the
 * old behaviour.
 */
#include "game/puzzle/board_creator.h"

#include <utility>

#include "engine/scene/world.h"
#include "game/puzzle/board_creator_worker.h"
#include "game/puzzle/worker_behaviour.h"
#include "platform/console.h"

namespace quendale {

namespace {

using BoardCreatorBehaviour = WorkerBehaviour;

const WorldLocal<Ref<BoardCreatorBehaviour>> boardCreatorBehaviour;

}  // namespace

void BoardCreator::CreateBoard(BoardConfig config, Completion onFinished) {
    Stop();
    const auto worker = std::make_shared<BoardCreatorWorker>(std::move(config));
    // Sharing the worker keeps its result alive until it is read here. On failure the error is
    // logged and `onFinished` still runs, with a null board.
    auto report = [worker, onFinished = std::move(onFinished)](const Worker&) {
        if (!worker->Error().empty()) console::Error("{}", worker->Error());
        onFinished(worker->CompletedBoard());
    };
    *boardCreatorBehaviour =
        BoardCreatorBehaviour::Start(worker, std::move(report), "board_creator_behaviour");
}

void BoardCreator::Stop() {
    if (IsRunning()) (*boardCreatorBehaviour)->Object().DestroyNow();
}

bool BoardCreator::IsRunning() {
    return static_cast<bool>(*boardCreatorBehaviour);
}

bool BoardCreator::IsFinished() {
    return IsRunning() && (*boardCreatorBehaviour)->IsFinished();
}

}  // namespace quendale
