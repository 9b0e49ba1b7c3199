#pragma once

namespace quendale {

// The numbers are stored in the statistics, and the names are sent to the analytics.
enum class GAME_MODE { CAMPAIGN, CAMPAIGN_BONUS, CLASSIC, MESSAGE, DAILY, NONE };

}  // namespace quendale
