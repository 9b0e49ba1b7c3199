#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quendale {

// A moment, and what the calendar on the player's wall shows at a moment. Both reach back to the year 1.
using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

// The earliest date-time there is. It stands for "never".
inline constexpr LocalTime kMinimumTime{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};

// Conversions through the machine's time zone, with its changes of the clocks.
LocalTime ToLocal(UtcTime moment);
UtcTime ToUtc(LocalTime time);

std::chrono::year_month_day DateOf(LocalTime time);
// The midnight that began the day of `time`.
LocalTime StartOfDay(LocalTime time);

// "yyyyMMddHHmmss", the form of every stored date. Reading refuses anything else, impossible dates too.
std::string ToCompactText(LocalTime time);
std::optional<LocalTime> ParseCompactTime(std::string_view text);
// Reads "2026-03-14T10:00:00".
std::optional<LocalTime> ParseIsoTime(std::string_view text);

// The machine's own clocks. Only a host reads them; everything else is handed its time.
UtcTime SystemUtcNow();
// Seconds since some fixed moment, never going backwards.
double SystemSteadySeconds();

}  // namespace quendale
