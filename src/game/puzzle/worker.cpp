/*
 * Runs a worker's loop in the background and passes the job's stop request on to the worker's own
 * flag.
 */
#include "game/puzzle/worker.h"

#include <stop_token>

#include "engine/scene/world.h"

namespace quendale {

BackgroundWork::Job Worker::StartWorker() {
    return World::Current().Background().Start([self = shared_from_this()](std::stop_token token) {
        const std::stop_callback relay(token, [&self] { self->Stop(); });
        self->Run();
    });
}

void Worker::Run() {
    try {
        Begin();
        while (!Stopping()) DoWork();
    } catch (...) {
        SetStopped();
        throw;
    }
    SetStopped();
}

void Worker::SetStopped() {
    // Raised before the callback, so that the callback already sees `Stopped` as true.
    stopped = true;
    if (OnStopped) OnStopped();
}

}  // namespace quendale
