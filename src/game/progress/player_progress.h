#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/progress/progress_table.h"

namespace quendale {

// Each of these rows holds from its level up to the next row's.
struct PlayerProgressStep {
    int level = 0;
    int step = 0;
};

struct PlayerProgressName {
    int level = 0;
    // A text key.
    std::string name;
};

struct PlayerProgressReward {
    int level = 0;
    int reward = 0;
};

// The player's levels, from 0, by wins of any kind: what each takes, is called and pays.
class PlayerProgress {
public:
    // A text that does not parse, or has a step below 1, changes nothing.
    void Process(std::string_view jsonStr);

    int GetStepForLevel(int level) const { return progress_table::RowForLevel(steps, level).step; }
    std::string GetNameForLevel(int level) const;
    int GetRewardForLevel(int level) const { return progress_table::RowForLevel(rewards, level).reward; }

    LevelProgress GetLevelProgress(int games) const;
    int GetLevel(int games) const { return GetLevelProgress(games).level; }
    std::string GetNameForGames(int games) const { return GetNameForLevel(GetLevel(games)); }
    int GetRewardForGames(int games) const { return GetRewardForLevel(GetLevel(games)); }

private:
    std::vector<PlayerProgressStep> steps;
    std::vector<PlayerProgressName> names;
    std::vector<PlayerProgressReward> rewards;
};

}  // namespace quendale
