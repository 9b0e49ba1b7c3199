#pragma once

#include <functional>
#include <string>

#include "engine/scene/world_local.h"

namespace quendale {

class QDCampaignLevel;

// What the puzzle rules need to know from the game modes. Unset, they answer as for a player who has done
// nothing.
struct PuzzleHooks {
    // The share of its base time that the campaign level of this index gets on top.
    std::function<float(int levelIndex)> levelTimeDelta = [](int) { return 0.0f; };
    // The best time in seconds, or -1 while the level is unsolved.
    std::function<float(const QDCampaignLevel&)> levelSolvedTime = [](const QDCampaignLevel&) {
        return -1.0f;
    };
    std::function<std::string()> nextMessageID = [last = 0]() mutable { return std::to_string(++last); };
};

inline const WorldLocal<PuzzleHooks> puzzleHooks;

}  // namespace quendale
