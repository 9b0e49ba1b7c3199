#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

#include "platform/clocks.h"

namespace quendale {

// Steps of 100 ns, in which some records store a time.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// These two count from the start of the year 1.
inline std::int64_t ToTicks(LocalTime time) {
    return Ticks(time - kMinimumTime).count();
}

inline LocalTime FromTicks(std::int64_t ticks) {
    return kMinimumTime + std::chrono::floor<LocalTime::duration>(Ticks(ticks));
}

}  // namespace quendale
