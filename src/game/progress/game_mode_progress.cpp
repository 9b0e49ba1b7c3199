/*
 * Turns wins into stars and trophies, and finds the prizes that lie between two campaign levels.
 * Process works on a copy of the whole object and moves it in at the end, so a refused text leaves
 * no table half changed. The static lookups take the table to use, with three star levels to a
 * row. ShouldHaveTrophy and ShouldHaveCheckpoint instead walk the campaign from its start, adding
 * up steps until a prize falls in the range or the range is passed.
 */
#include "game/progress/game_mode_progress.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "game/progress/progress_table.h"
#include "platform/text.h"

namespace quendale {
namespace {

using namespace progress_table;

// Gives star levels past the last row a step too, even when the table is empty.
constexpr int kStepBeyondTheTable = 100;

GameModeProgressStep ReadTrophy(const SaveNode& row) {
    return {.trophy = row["trophy"].AsInt(),
            .nameKey = row["translation_key"].AsText(),
            .step = row["step"].AsInt(),
            .rewardStar = row["reward_star"].AsInt(),
            .rewardTrophy = row["reward_trophy"].AsInt()};
}

// Levels 0 to 2 are row 0, levels 3 to 5 are row 1; a negative level counts as 0.
std::size_t RowOfStarLevel(int level) {
    return static_cast<std::size_t>(std::max(level, 0) / GameModeProgress::STARS_PER_TROPHY);
}

int RewardForStar(const GameModeProgressStep& row, int star) {
    return star == GameModeProgress::STARS_PER_TROPHY ? row.rewardTrophy : row.rewardStar;
}

}  // namespace

// Level 4 is star 2 of trophy 1, so trophy 0 shows 3 stars, trophy 1 shows 2 and later ones none.
// Level 0 needs its own case, because its `stars` is already 1.
int StarProgress::StarsOfTrophy(int index) const {
    if (level == 0 || index > trophyIndex) return 0;
    return index < trophyIndex ? GameModeProgress::STARS_PER_TROPHY : stars;
}

void GameModeProgress::Process(std::string_view jsonStr) {
    const std::optional<SaveNode> json = Parse(jsonStr);
    if (!json) return;

    GameModeProgress next = *this;
    for (const SaveNode& entry : (*json)["game_modes"].Items()) {
        const std::string mode = ToLower(entry["mode"].AsText());
        // A mode that names neither campaign nor classic fills the message table. Campaign is
        // tested first and wins if both appear.
        Table* table = &next.message;
        if (mode.find("campaign") != std::string::npos) {
            table = &next.campaign;
            next.checkpoints = {entry["checkpoints"]["step"].AsInt(), entry["checkpoints"]["reward"].AsInt()};
            // ShouldHaveCheckpoint advances by this step, and with 0 its loop would not end.
            if (next.checkpoints.step < 1) return Refuse("game mode");
        } else if (mode.find("classic") != std::string::npos) {
            table = &next.classic;
        }
        ReadRows(*table, entry["progress"], &GameModeProgressStep::trophy, ReadTrophy);
        if (!StepsArePassable(*table, &GameModeProgressStep::step)) return Refuse("game mode");
    }
    *this = std::move(next);
}

int GameModeProgress::GetStepForLevel(int level, const Table& table) {
    const std::size_t row = RowOfStarLevel(level);
    return row < table.size() ? table[row].step : kStepBeyondTheTable;
}

// Needs a table with at least one row, since `at` throws on an empty one.
int GameModeProgress::GetRewardForLevel(int level, const Table& table) {
    if (level <= 0) return table.at(0).rewardStar;
    // Counts from the star before: level 3 pays the first row's `rewardTrophy`, level 4 the second
    // row's `rewardStar`.
    const std::size_t row = RowOfStarLevel(level - 1);
    if (row >= table.size()) return table.at(table.size() - 1).rewardStar;
    return RewardForStar(table[row], (level - 1) % STARS_PER_TROPHY + 1);
}

StarProgress GameModeProgress::GetSimpleProgress(int games, const Table& table) {
    const int reached = Climb(games, [&table](int level) { return GetStepForLevel(level, table); }).level;
    // Two rows cap the level at 5, which is star 3 of trophy 1.
    const int level = std::min(reached, STARS_PER_TROPHY * static_cast<int>(table.size()) - 1);
    return {.level = level, .stars = level % STARS_PER_TROPHY + 1, .trophyIndex = level / STARS_PER_TROPHY};
}

std::optional<TrophyPrize> GameModeProgress::ShouldHaveTrophy(int levelStart, int levelEnd) const {
    std::int64_t position = 0;
    for (int trophy = 0; const GameModeProgressStep& row : campaign) {
        // The very first star comes with the game.
        for (int star = trophy == 0 ? 2 : 1; star <= STARS_PER_TROPHY; ++star) {
            // With steps of 5 and then 10, the first trophy's prizes lie at levels 5 and 10, and
            // the second's at 20, 30 and 40.
            position += row.step;
            if (IsBetween(position, levelStart, levelEnd))
                return TrophyPrize{.trophyIndex = trophy, .stars = star, .reward = RewardForStar(row, star)};
            // Reversed bounds were covered by the test above, so this position lies past both of
            // them.
            if (levelEnd < position) return std::nullopt;
        }
        ++trophy;
    }
    return std::nullopt;
}

std::optional<int> GameModeProgress::ShouldHaveCheckpoint(int levelStart, int levelEnd) const {
    const int lastLevel = std::max(levelStart, levelEnd);
    std::int64_t position = 0;
    std::int64_t trophyEnd = 0;
    for (const GameModeProgressStep& row : campaign) {
        const std::int64_t length = std::int64_t{row.step} * STARS_PER_TROPHY;
        trophyEnd += length;
        // A trophy whose stars come as often as checkpoints would has none.
        if (checkpoints.step >= row.step) {
            position += length;
            continue;
        }
        // The position may overshoot the trophy's end and carries on from there. Checkpoints every
        // 4 levels in a trophy of 15 fall at 4, 8, 12 and 16, and the next trophy continues from
        // 16.
        while (position < trophyEnd && position < lastLevel) {
            position += checkpoints.step;
            if (IsBetween(position, levelStart, levelEnd)) return checkpoints.reward;
        }
        if (levelEnd < position) break;
    }
    return std::nullopt;
}

bool GameModeProgress::IsBetween(std::int64_t testValue, int bound1, int bound2) {
    return std::min(bound1, bound2) <= testValue && testValue <= std::max(bound1, bound2);
}

}  // namespace quendale
