#include "game/modes/daily/calendar.h"

#include "engine/scene/world.h"

namespace quendale {

bool IsToday(LocalTime time) {
    return StartOfDay(time) == LastMidnight();
}

LocalTime LastMidnight() {
    return StartOfDay(LocalNow());
}

LocalTime NextMidnight() {
    return LastMidnight() + kCalendarDay;
}

double SecondsUntil(LocalTime time) {
    UtcTime moment = ToUtc(time);
    // Some countries skip midnight itself, and their day begins with the jump.
    if (const LocalTime shown = ToLocal(moment); shown < time) moment += time - shown;
    return std::chrono::duration<double>(moment - UtcNow()).count();
}

}  // namespace quendale
