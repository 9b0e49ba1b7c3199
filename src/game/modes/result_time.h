#pragma once

#include <string>

namespace quendale {

// How the modes put a game's time into their records and popups.

// Rounded, for the statistics.
int WholeMilliseconds(float seconds);
// "01:07", from that same rounded time.
std::string ReadableTime(float seconds);

}  // namespace quendale
