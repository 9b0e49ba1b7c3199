/*
 * Converts a game's seconds to whole milliseconds, and makes the readable text from that rounded
 * value so that both agree.
 */
#include "game/modes/result_time.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/navigation/time_text.h"

namespace quendale {
namespace {

constexpr double kMillisecondsPerSecond = 1000;

}  // namespace

int WholeMilliseconds(float seconds) {
    constexpr double kMost = std::numeric_limits<int>::max();
    // Capped before the cast, which would be undefined beyond int's range.
    return seconds > 0 ? static_cast<int>(std::min(std::round(seconds * kMillisecondsPerSecond), kMost)) : 0;
}

std::string ReadableTime(float seconds) {
    return MinutesAndSeconds(WholeMilliseconds(seconds) / kMillisecondsPerSecond);
}

}  // namespace quendale
