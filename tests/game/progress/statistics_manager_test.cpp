/*
 * Logs games or plants a statistics file, then checks the figures for the session and for all
 * time, which are worked out from the stored game records. Restart separates what lasts from what
 * belongs to one session, and StoreFile has to come before Start for its text to be read in. The
 * last test adds a loopback server that answers the logged scores.
 */
#include "game/progress/statistics_manager.h"

#include <gmock/gmock.h>

#include <limits>

#include "game/puzzle/qd_data.h"
#include "support/game/game_test.h"
#include "support/game/past_games.h"
#include "support/loopback/loopback_backend.h"

namespace quendale {
namespace {

using testing::ElementsAre;

class Statistics : public GameTest {
protected:
    static StatisticsManager& Manager() { return *StatisticsManager::Instance(); }

    void StoreFile(std::string_view json) { save_file::Write(dataFolder / "statistics.dat", json); }
};

TEST_F(Statistics, TheFiguresFollowFromTheGamesAndLastBeyondTheSession) {
    Start();
    Manager().LogGame({.categoryID = "1", .gameMode = GAME_MODE::CLASSIC, .time = 30'000, .success = true});
    Manager().LogGame({.categoryID = "1", .gameMode = GAME_MODE::CLASSIC, .time = 20'000, .success = true});
    Manager().LogGame({.categoryID = "2", .gameMode = GAME_MODE::DAILY, .time = 60'000});
    Manager().LogGame({.gameMode = GAME_MODE::MESSAGE, .time = 10'000, .success = true, .hintFan = 1});
    EXPECT_EQ(Manager().SessionStatsData()._TotalGamesWon, 3);
    EXPECT_EQ(StatisticsData::Load("statistics")._Records.size(), 4U) << "each game is saved at once";

    Restart();
    EXPECT_EQ(AllTime()._TotalSessions, 2);
    EXPECT_EQ(Manager().SessionStatsData()._TotalGamesPlayed, 0);
    // The lists are indexed by game mode. The lost daily game parts two wins from the one after,
    // which gives a longest streak of 2 and a current one of 1. Its time stays out of the average:
    // (30'000 + 20'000 + 10'000) / 3.
    EXPECT_THAT(AllTime()._GamesWon, ElementsAre(0, 0, 2, 1, 0));
    EXPECT_THAT(AllTime()._GamesLost, ElementsAre(0, 0, 0, 0, 1));
    EXPECT_EQ(AllTime().GamesWon("1"), 2);
    EXPECT_EQ(AllTime()._GamesLostCategory.at("2"), 1);
    EXPECT_EQ(AllTime()._ShortestWinTime, 10'000);
    EXPECT_EQ(AllTime()._LongestWinTime, 30'000);
    EXPECT_EQ(AllTime()._AvgWinTime, 20'000);
    EXPECT_EQ(AllTime()._WinsWithoutHelp, 2);
    EXPECT_EQ(AllTime()._CurWinStreak, 1);
    EXPECT_EQ(AllTime()._LongestWinStreak, 2);
}

TEST_F(Statistics, StoredFiguresAreNotTrusted) {
    // The stored totals are dropped and counted again from the three records. Modes 5, -1 and
    // 100000 have no slot among the five, so both wins enter the total but no mode. Two times of
    // the largest int must be averaged without their sum overflowing.
    StoreFile(R"({"_TotalSessions": 2147483647, "_TotalGamesWon": 900, "_GamesWon": [7], "_Records": [
        {"categoryID": "gone", "gameMode": 5, "time": 2147483647, "success": true},
        {"categoryID": null, "gameMode": -1, "time": 2147483647, "success": true},
        {"gameMode": 100000}]})");
    Start();
    EXPECT_EQ(AllTime()._TotalSessions, std::numeric_limits<int>::max());
    EXPECT_EQ(AllTime()._TotalGamesPlayed, 3);
    EXPECT_EQ(AllTime()._TotalGamesWon, 2);
    EXPECT_THAT(AllTime()._GamesWon, ElementsAre(0, 0, 0, 0, 0));
    EXPECT_EQ(AllTime().GamesWon("gone"), 0);
    EXPECT_EQ(AllTime()._AvgWinTime, std::numeric_limits<int>::max());
}

TEST_F(Statistics, QuittingBeforeTheyAreLoadedLeavesTheFileAlone) {
    StoreWins(dataFolder.Path(), {{.count = 3}});
    Launch();
    Wait(1.2);
    // The quit has to fall before the loading is done, or the test would not show that an empty
    // set is kept from replacing the three wins.
    ASSERT_FALSE(Manager().IsLoaded());
    Restart();
    EXPECT_EQ(AllTime()._TotalGamesWon, 3);
}

TEST_F(Statistics, OldGamesAreGivenTheirCategory) {
    // The category comes from the name of a classic board, in small or capital letters, or from
    // the campaign chunk that the name begins with. One already stored is kept, as in the last
    // record, where 3 stands against 7.
    StoreFile(R"({"_Records": [{"boardID": "classic_7_2"}, {"boardID": "DAILY_1"}, {"boardID": "0_1"},
                               {"boardID": "MESSAGE"}, {"boardID": "CLASSIC_7_2", "categoryID": "3"}]})");
    Start();
    std::vector<std::string> categories;
    for (const GameRecord& game : StatisticsData::Load("statistics")._Records)
        categories.push_back(game.categoryID);
    EXPECT_THAT(categories, ElementsAre("7", "", LevelData().GetChunk(0)->Category->ID, "", "3"));
}

TEST_F(Statistics, OnlyASuccessfulReplyReplacesABoardsComparison) {
    LoopbackBackend backend;
    settings["backend_url"] = backend.Url();
    Start();
    Manager().LogGame({.boardID = "0_0", .time = 20'000, .success = true});
    WaitUntil([] { return Manager().GetServerStatistics("0_0").has_value(); }, 10);
    EXPECT_EQ(Manager().GetServerStatistics("0_1"), std::nullopt);

    backend.Answer(LoopbackBackend::kScorePath, {.body = R"({"success": false, "stats": {"pctl": 99}})"});
    Manager().LogGame({.boardID = "0_0", .time = 80'000, .success = true});
    // The logged error shows that the refused reply has been handled; before that, the 25 from the
    // first reply would hold anyway.
    WaitUntil([this] { return log.Has("Error processing information: "); });
    EXPECT_EQ(Manager().GetServerStatistics("0_0")->stats->pctl, 25);
}

}  // namespace
}  // namespace quendale
