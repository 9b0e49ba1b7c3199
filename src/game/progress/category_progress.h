#pragma once

#include <string_view>
#include <vector>

#include "game/progress/progress_table.h"

namespace quendale {

struct CategoryProgressStep {
    int level = 0;
    // The wins that pass a level, from this one up to the next row's.
    int games = 0;
    int reward = 0;
};

// The medals for wins in one category. Level 0 is no medal yet.
class CategoryProgress {
public:
    // A text that does not parse, or has a step below 1, changes nothing.
    void Process(std::string_view jsonStr);

    int GetStepForLevel(int level) const { return progress_table::RowForLevel(steps, level).games; }
    int GetRewardForLevel(int level) const { return progress_table::RowForLevel(steps, level).reward; }

    // Goes on counting levels beyond the last medal.
    LevelProgress GetLevelProgress(int games) const;
    // At most the number of rows.
    int GetMedalLevel(int games) const;

private:
    std::vector<CategoryProgressStep> steps;
};

}  // namespace quendale
