#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

namespace quendale {

// Owns every thread that works beside the frame. The main thread learns that a piece has finished only in
// `Collect`, at the start of a frame, so a frame sees one state of it from beginning to end.
class BackgroundWork {
    struct Piece;

public:
    // The starter's hold on one piece of work. Dropping it asks the work to stop and does not wait.
    class Job {
    public:
        Job() = default;
        Job(Job&& other) noexcept = default;
        Job& operator=(Job&& other) noexcept;
        ~Job();

        // Once this is true the thread has ended and whatever the work wrote may be read.
        bool Finished() const;

    private:
        friend class BackgroundWork;
        std::shared_ptr<Piece> piece;
    };

    BackgroundWork();
    // Stops every piece and waits for its thread, but no longer than `kLongestWaitAtEnd` in all: a thread
    // that is held up where no stop reaches it must not keep the program from ending. Such a thread is left
    // to end with the process.
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    static constexpr std::chrono::milliseconds kLongestWaitAtEnd{500};

    // Runs `work` on a thread of its own. It must own what it touches and return soon after a stop request.
    [[nodiscard]] Job Start(std::function<void(std::stop_token)> work);

    // Marks the pieces whose threads have ended as finished, and logs what they threw.
    void Collect();

    // Gives each piece that was not waited for before up to `patience` to end. For hosts with a virtual
    // clock.
    void Settle(std::chrono::milliseconds patience);

    bool Busy() const { return !pieces.empty(); }

private:
    std::vector<std::shared_ptr<Piece>> pieces;
};

}  // namespace quendale
