/*
 * Resumes started routines, records what they wait for and destroys them when they finish or are
 * stopped. An await reaches Begin, which notes the wait and the innermost coroutine; Resume later
 * continues from there.
 */
#include "engine/scene/routine.h"

#include "engine/scene/world.h"
#include "platform/console.h"

namespace quendale {

void detail::Strand::Resume() {
    wait = nullptr;
    executing = true;
    innermost.resume();
    executing = false;

    // Logged before Stop, which destroys the coroutine and with it the promise that keeps the
    // exception.
    if (outermost.done() && *error) console::Exception("routine", *error);
    if (over || outermost.done()) Stop();
}

void detail::Strand::Stop() {
    over = true;
    // A running coroutine cannot be destroyed, so Resume calls Stop again once it suspends. The
    // handle is emptied first, so a destructor that calls Stop during the destruction finds
    // nothing left to destroy.
    if (!executing && outermost) std::exchange(outermost, {}).destroy();
}

void Waiting::Begin(detail::Strand& strand, std::coroutine_handle<> routine) const {
    strand.wait = this;
    strand.innermost = routine;
    strand.waitingSinceFrame = Time().frame;
}

Seconds::Seconds(double seconds) : due(Time().now + seconds) {}

bool Seconds::Over() const {
    // Without this slack, rounding would make a whole number of frames fall short and cost one more.
    constexpr double kSlack = 1e-5;
    return Time().now + kSlack >= due;
}

bool RoutineHandle::Running() const {
    const auto held = strand.lock();
    return held && !held->over;
}

void RoutineHandle::Stop() const {
    if (const auto held = strand.lock()) held->Stop();
}

Until RoutineHandle::operator co_await() const {
    return Until([awaited = *this] { return !awaited.Running(); });
}

Routine Animate(float seconds, std::function<void(float)> apply) {
    // With 1 second and frames of 0.4 this applies 0, 0.4 and 0.8, then 1 below. A duration of
    // zero or less skips the loop and its division.
    for (float elapsed = 0; elapsed < seconds;) {
        apply(elapsed / seconds);
        co_await NextFrame();
        elapsed += Time().delta;
    }
    apply(1);
}

}  // namespace quendale
