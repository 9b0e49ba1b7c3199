#pragma once

#include <chrono>

#include "platform/clocks.h"

// The days of the player's own calendar. Added to a local time, a day leads to the same time on the next
// date, also when a change of the clocks makes that 23 or 25 hours.
namespace quendale {

inline constexpr std::chrono::days kCalendarDay{1};

bool IsToday(LocalTime time);
LocalTime LastMidnight();
LocalTime NextMidnight();
// The seconds that will really pass until the clock shows that time; negative when it has been.
double SecondsUntil(LocalTime time);

}  // namespace quendale
