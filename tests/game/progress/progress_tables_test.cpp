/*
 * Loads the built-in progress tables, which are the default values of remote settings, and checks
 * the levels, medals and prizes that follow from them without starting a game. The constructor
 * processes all three defaults before each test, so a text processed in a test meets tables
 * already in force and must either replace them or leave them as they were.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "game/config/firebase_macros.h"
#include "game/config/remote_config_vars.h"
#include "game/progress/category_progress.h"
#include "game/progress/game_mode_progress.h"
#include "game/progress/player_progress.h"
#include "support/world_test.h"

namespace quendale {
namespace {

using namespace FirebaseMacros;
using testing::ElementsAre;
using testing::Pair;

class ProgressTables : public WorldTest {
protected:
    ProgressTables() {
        player.Process(Shipped(REMOTE_CONFIG_PROGRESS_PLAYER));
        medals.Process(Shipped(REMOTE_CONFIG_PROGRESS_CATEGORY));
        modes.Process(Shipped(REMOTE_CONFIG_PROGRESS_GAME_MODE));
    }

    static std::string Shipped(const std::string& key) {
        return std::ranges::find(*RemoteConfigVarString, key, &RemoteConfigVar<std::string>::key)
            ->defaultValue;
    }

    PlayerProgress player;
    CategoryProgress medals;
    GameModeProgress modes;
};

TEST_F(ProgressTables, WinsLeadToLevelsMedalsAndStars) {
    EXPECT_EQ(player.GetLevelProgress(10), (LevelProgress{1, 0, 10}));
    // Ten levels of ten wins use up 100, and from there a level takes twenty, so 109 wins are nine
    // into level 10.
    EXPECT_EQ(player.GetLevelProgress(109), (LevelProgress{10, 9, 20}));
    EXPECT_EQ(player.GetRewardForGames(99), 10);
    EXPECT_EQ(player.GetRewardForGames(100), 20);

    for (const auto& [wins, medal] : {std::pair{9, 0}, {10, 1}, {59, 1}, {60, 2}, {360, 4}, {1000, 4}})
        EXPECT_EQ(medals.GetMedalLevel(wins), medal) << wins;
    // Level 4 begins at 360 wins and each further level takes 200, so 960 wins make level 7 and 40
    // are left over. The medal stays at 4.
    EXPECT_EQ(medals.GetLevelProgress(1000), (LevelProgress{7, 40, 200}));

    const std::pair<int, StarProgress> stars[] = {
        {9, {0, 1, 0}}, {24, {2, 3, 0}}, {30, {3, 1, 1}}, {45, {4, 2, 1}}, {5000, {14, 3, 4}}};
    for (const auto& [wins, reached] : stars) EXPECT_EQ(modes.GetClassicProgress(wins), reached) << wins;
    for (const auto& [level, coins] : {std::pair{0, 10}, {2, 10}, {3, 20}, {6, 30}, {15, 100}, {18, 10}})
        EXPECT_EQ(modes.GetRewardForClassicLevel(level), coins) << level;
}

TEST_F(ProgressTables, TheCampaignsPrizesLieAtTheirLevels) {
    std::vector<std::pair<int, int>> trophies;
    std::vector<int> checkpoints;
    for (int level = 1; level <= 500; ++level) {
        if (const auto prize = modes.ShouldHaveTrophy(level, level))
            trophies.emplace_back(level, prize->reward);
        if (modes.ShouldHaveCheckpoint(level, level)) checkpoints.push_back(level);
    }
    EXPECT_THAT(trophies,
                ElementsAre(Pair(10, 10), Pair(20, 20), Pair(35, 20), Pair(50, 20), Pair(65, 30),
                            Pair(85, 20), Pair(105, 20), Pair(125, 50), Pair(155, 20), Pair(185, 20),
                            Pair(215, 50), Pair(265, 20), Pair(315, 20), Pair(365, 100)));
    std::vector<int> everyTenth;
    for (int level = 40; level <= 380; level += 10) everyTenth.push_back(level);
    // Level 50 is in both lists: the tables report each kind of prize by itself and do not choose
    // between them.
    EXPECT_EQ(checkpoints, everyTenth);

    EXPECT_EQ(modes.ShouldHaveTrophy(8, 12), (TrophyPrize{.trophyIndex = 0, .stars = 2, .reward = 10}));
    // The two ends may come in either order; level 35 lies between 33 and 36.
    EXPECT_EQ(modes.ShouldHaveTrophy(36, 33), (TrophyPrize{.trophyIndex = 1, .stars = 1, .reward = 20}));
    EXPECT_EQ(modes.ShouldHaveCheckpoint(38, 41), 10);
}

TEST_F(ProgressTables, ANewTextReplacesOnlyTheListsItHasAndTheyAreSorted) {
    // The empty list of steps leaves the old steps alone. The rewards are replaced: level 0 lies
    // below the lowest entry and takes its 3, the text "2" counts as a number, and of two entries
    // for level 5 the later wins.
    player.Process(R"({"player_progress": {"steps": [],
        "rewards": [{"level": 5, "reward": 7}, {"level": "2", "reward": 3}, {"level": 5, "reward": 8}]}})");
    EXPECT_EQ(player.GetStepForLevel(10), 20);
    EXPECT_EQ(player.GetRewardForLevel(0), 3);
    EXPECT_EQ(player.GetRewardForLevel(5), 8);
}

TEST_F(ProgressTables, ATableThatNobodyCouldClimbIsRefusedWhole) {
    player.Process(
        R"({"player_progress": {"steps": [{"level": 0}], "rewards": [{"level": 0, "reward": 99}]}})");
    player.Process("{not json");
    EXPECT_EQ(player.GetRewardForGames(10), 10);

    medals.Process(R"({"category_progress": [{"level": 0, "games": 1}, {"level": 1, "games": -1}]})");
    EXPECT_EQ(medals.GetMedalLevel(5), 0);

    for (const std::string broken : {R"({"mode": "campaign", "progress": [{"trophy": 1, "step": 5}]})",
                                     R"({"mode": "message", "progress": [{"trophy": 1, "step": 0}]})"}) {
        // The classic table comes first, and its step of 1 would lift nine wins above level 0, so
        // nothing may take effect before the broken mode behind it has been read.
        modes.Process(R"({"game_modes": [{"mode": "classic", "progress": [{"trophy": 1, "step": 1}]}, )" +
                      broken + "]}");
        EXPECT_EQ(modes.GetClassicProgress(9).level, 0);
    }
}

TEST_F(ProgressTables, HugeStepsDoNotOverflow) {
    modes.Process(R"({"game_modes": [{"mode": "Campaign", "checkpoints": {"step": 1, "reward": 4},
                                      "progress": [{"trophy": 1, "step": 2147483647}]}]})");
    EXPECT_EQ(modes.ShouldHaveTrophy(1, 1000), std::nullopt);
    // With a step of 1 the range holds several checkpoints, yet one reward of 4 is returned, not
    // their sum.
    EXPECT_EQ(modes.ShouldHaveCheckpoint(7, 9), 4);
}

}  // namespace
}  // namespace quendale
