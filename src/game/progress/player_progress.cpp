/*
 * Keeps separate tables for steps, names and rewards, each looked up by level. Process fills them
 * in a copy and moves it in only if the steps pass their check, so the three change together or
 * not at all. Climb turns wins into a level by the steps, and that level then selects the name and
 * the reward.
 */
#include "game/progress/player_progress.h"

#include <utility>

#include "kit/localization/localization_manager.h"

namespace quendale {

using namespace progress_table;

void PlayerProgress::Process(std::string_view jsonStr) {
    const std::optional<SaveNode> json = Parse(jsonStr);
    if (!json) return;

    const SaveNode table = (*json)["player_progress"];
    PlayerProgress next = *this;
    ReadRows(next.steps, table["steps"], &PlayerProgressStep::level, [](const SaveNode& row) {
        return PlayerProgressStep{row["level"].AsInt(), row["step"].AsInt()};
    });
    ReadRows(next.names, table["player_name"], &PlayerProgressName::level, [](const SaveNode& row) {
        return PlayerProgressName{row["level"].AsInt(), row["name"].AsText()};
    });
    ReadRows(next.rewards, table["rewards"], &PlayerProgressReward::level, [](const SaveNode& row) {
        return PlayerProgressReward{row["level"].AsInt(), row["reward"].AsInt()};
    });

    // Only the steps can cause a refusal; names and rewards are taken as read.
    if (!StepsArePassable(next.steps, &PlayerProgressStep::step)) return Refuse("player");
    *this = std::move(next);
}

std::string PlayerProgress::GetNameForLevel(int level) const {
    return Localized(RowForLevel(names, level).name);
}

LevelProgress PlayerProgress::GetLevelProgress(int games) const {
    return Climb(games, [this](int level) { return GetStepForLevel(level); });
}

}  // namespace quendale
