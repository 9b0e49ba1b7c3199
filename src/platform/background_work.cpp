/*
 * Runs pieces of work on their own threads and reports their end through Collect. Start shares
 * each Piece between the owner's list and the returned Job, so dropping the Job early does not
 * destroy a running thread. The future carries an exception from the work to Collect.
 */
#include "platform/background_work.h"

#include <future>
#include <thread>
#include <utility>

#include "platform/console.h"

namespace quendale {

struct BackgroundWork::Piece {
    std::future<void> outcome;
    std::jthread thread;
    bool waitedFor = false;
    bool finished = false;
};

BackgroundWork::Job& BackgroundWork::Job::operator=(Job&& other) noexcept {
    // The old piece ends up in `replaced`, whose destructor asks it to stop on return.
    Job replaced(std::move(other));
    std::swap(piece, replaced.piece);
    return *this;
}

BackgroundWork::Job::~Job() {
    if (piece) piece->thread.request_stop();
}

bool BackgroundWork::Job::Finished() const {
    return piece && piece->finished;
}

BackgroundWork::BackgroundWork() = default;

BackgroundWork::~BackgroundWork() {
    for (const auto& piece : pieces) piece->thread.request_stop();
    // One deadline serves all pieces: if the first uses up 400 of the 500 ms, the others share the
    // remaining 100.
    const auto deadline = std::chrono::steady_clock::now() + kLongestWaitAtEnd;
    for (const auto& piece : pieces) {
        if (piece->outcome.wait_until(deadline) == std::future_status::ready) {
            piece->thread.join();
        } else {
            // A jthread left joinable would join in its destructor and block past the deadline.
            piece->thread.detach();
        }
    }
}

BackgroundWork::Job BackgroundWork::Start(std::function<void(std::stop_token)> work) {
    std::packaged_task<void(std::stop_token)> task(std::move(work));
    Job job;
    job.piece = std::make_shared<Piece>();
    job.piece->outcome = task.get_future();
    job.piece->thread = std::jthread(std::move(task));
    pieces.push_back(job.piece);
    return job;
}

void BackgroundWork::Collect() {
    if (pieces.empty()) return;
    // Loops over a copy because finished pieces are erased from the list inside.
    for (const auto& piece : std::vector(pieces)) {
        if (piece->outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
        // The future can be ready slightly before the thread ends, so the join comes before the
        // piece is marked finished.
        piece->thread.join();
        piece->finished = true;
        std::erase(pieces, piece);
        console::Guard("background work", [&] { piece->outcome.get(); });
    }
}

void BackgroundWork::Settle(std::chrono::milliseconds patience) {
    for (const auto& piece : pieces) {
        // The flag makes a long piece cost its patience once, not at every call.
        if (!std::exchange(piece->waitedFor, true)) piece->outcome.wait_for(patience);
    }
}

}  // namespace quendale
