#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/routine.h"

namespace quendale {

// Holds the world's running routines and resumes those whose wait is over, oldest first.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Records the routine's handle in `owned`, so that its owner can stop it from its first step on, and
    // runs it up to its first wait.
    RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& owned);
    void Resume(Waiting::Phase phase);
    // The earliest game time after `now` at which a routine's wait on the clock is over.
    std::optional<double> NextDue(double now) const;

private:
    std::vector<std::shared_ptr<detail::Strand>> strands;
};

}  // namespace quendale
