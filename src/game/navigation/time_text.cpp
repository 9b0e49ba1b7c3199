/*
 * Turns a number of seconds into clock text, with both forms sharing the same cut-off and limits.
 */
#include "game/navigation/time_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace quendale {
namespace {

int WholeSeconds(double seconds) {
    // Limited before the cast, since a double beyond the range of int has no defined conversion.
    return seconds > 0 ? static_cast<int>(std::min<double>(seconds, std::numeric_limits<int>::max())) : 0;
}

}  // namespace

std::string MinutesAndSeconds(double seconds) {
    const int whole = WholeSeconds(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string HoursMinutesAndSeconds(double seconds) {
    // 48585 seconds give 13 hours and leave 1785, which reads 29:45.
    const int whole = WholeSeconds(seconds);
    return fmt::format("{:02}:{}", whole / 3600, MinutesAndSeconds(whole % 3600));
}

}  // namespace quendale
