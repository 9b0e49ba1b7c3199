/*
 * Runs routines as strands. Start takes one to its first wait, and Resume continues those whose
 * wait is over, for the phase that World::Tick names. A finished strand stays in the list until
 * the end of a Resume pass, so the pass can walk by index while routines start or stop others.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/world.h"
#include "platform/console.h"

namespace quendale {

Scheduler::~Scheduler() {
    for (const auto& strand : strands) strand->Stop();
}

RoutineHandle Scheduler::Start(Routine routine, std::vector<RoutineHandle>& owned) {
    const auto strand = std::make_shared<detail::Strand>();
    const auto coroutine = std::exchange(routine.coroutine, {});
    coroutine.promise().strand = strand.get();
    strand->outermost = strand->innermost = coroutine;
    strand->error = &coroutine.promise().error;
    strands.push_back(strand);

    RoutineHandle handle(strand);
    // Finished handles are dropped here, so `owned` does not grow with each start.
    std::erase_if(owned, [](const RoutineHandle& earlier) { return !earlier.Running(); });
    owned.push_back(handle);
    strand->Resume();
    return handle;
}

void Scheduler::Resume(Waiting::Phase phase) {
    // Routines started during this pass have had their first step already.
    for (std::size_t i = 0, count = strands.size(); i < count; ++i) {
        detail::Strand& strand = *strands[i];
        if (strand.over || strand.wait->ResumesIn() != phase) continue;
        // A wait begun in frame 7 is first checked in frame 8.
        if (phase == Waiting::Phase::Frame && strand.waitingSinceFrame == Time().frame) continue;

        bool due = false;
        if (!console::Guard("routine", [&] { due = strand.wait->Over(); })) strand.Stop();
        if (due && !strand.over) strand.Resume();
    }
    std::erase_if(strands, [](const auto& strand) { return strand->over; });
}

std::optional<double> Scheduler::NextDue(double now) const {
    std::optional<double> earliest;
    for (const auto& strand : strands) {
        const std::optional<double> due = strand->over || !strand->wait ? std::nullopt : strand->wait->Due();
        // With `now` at 5 and waits due at 4, 9 and 7, the result is 7.
        if (due && *due > now && (!earliest || *due < *earliest)) earliest = due;
    }
    return earliest;
}

}  // namespace quendale
