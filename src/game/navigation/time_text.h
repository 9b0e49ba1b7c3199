#pragma once

#include <string>

// Spans of time as a clock shows them. Parts of a second are cut off, and less than nothing shows as zeros.
namespace quendale {

// "01:07". The minutes run on past the hour.
std::string MinutesAndSeconds(double seconds);
// "13:29:45". The hours run on past the day.
std::string HoursMinutesAndSeconds(double seconds);

}  // namespace quendale
