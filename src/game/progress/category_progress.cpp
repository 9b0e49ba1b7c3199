/*
 * Reads the medal steps from JSON and turns a number of wins into a level by climbing them. New
 * rows go into a copy, which replaces the current steps only after the check has passed.
 */
#include "game/progress/category_progress.h"

#include <algorithm>
#include <utility>

namespace quendale {

using namespace progress_table;

void CategoryProgress::Process(std::string_view jsonStr) {
    const std::optional<SaveNode> json = Parse(jsonStr);
    if (!json) return;

    std::vector<CategoryProgressStep> next = steps;
    ReadRows(next, (*json)["category_progress"], &CategoryProgressStep::level, [](const SaveNode& row) {
        return CategoryProgressStep{row["level"].AsInt(), row["games"].AsInt(), row["reward"].AsInt()};
    });

    if (!StepsArePassable(next, &CategoryProgressStep::games)) return Refuse("category");
    steps = std::move(next);
}

LevelProgress CategoryProgress::GetLevelProgress(int games) const {
    return Climb(games, [this](int level) { return GetStepForLevel(level); });
}

int CategoryProgress::GetMedalLevel(int games) const {
    // With 5 rows, level 8 still gives medal 5, and an empty table gives 0.
    return std::min(GetLevelProgress(games).level, static_cast<int>(steps.size()));
}

}  // namespace quendale
