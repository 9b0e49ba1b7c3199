#pragma once

#include <optional>

#include "game/backend/service_replies.h"

namespace quendale {

// How a won game stands among everyone's games on the same board, as the end of the game tells it.
struct ScoreComparison {
    // "The top 20%": the best few hear their exact place, most a round one.
    int shownPercentile = 0;
    bool congratulated = false;
    // From 0 to 1: the share of players who did less well.
    float beaten = 0;

    friend bool operator==(const ScoreComparison&, const ScoreComparison&) = default;
};

// Nothing for the last quarter, who hear no place.
std::optional<ScoreComparison> CompareScore(const Stats& stats);

}  // namespace quendale
