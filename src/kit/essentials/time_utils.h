#pragma once

#include <chrono>
#include <cstdint>

#include "platform/clocks.h"

namespace quendale::EpochConverter {

constexpr UtcTime FromUnixTime(std::int64_t seconds) {
    return UtcTime(std::chrono::seconds(seconds));
}

constexpr UtcTime FromUnixTimeMS(std::int64_t milliseconds) {
    return UtcTime(std::chrono::milliseconds(milliseconds));
}

// Whole seconds, cut towards zero. A local time is taken as it stands.
template <class Clock, class Duration>
constexpr std::int64_t FromDateTime(std::chrono::time_point<Clock, Duration> time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace quendale::EpochConverter

namespace quendale::UtilsTime {

// Until the next local midnight.
double TimeToTomorrowInSeconds();

}  // namespace quendale::UtilsTime
