/*
 * Records wins in a running game and checks what the player gets for them: coins, a toast and an
 * entry in the saved records. PayFor ties a batch of wins to the coins it brought. Stored files
 * and remote values are put in place before Start so that the game finds them, and Restart shows
 * what was saved. The last tests pay for campaign progress afterwards, through the migration.
 */
#include "game/progress/progress_manager.h"

#include <gmock/gmock.h>

#include <limits>

#include "game/config/settings_manager.h"
#include "game/puzzle/qd_data.h"
#include "game/wallet/coins_manager.h"
#include "support/french_marks.h"
#include "support/game/game_test.h"
#include "support/game/past_games.h"

namespace quendale {
namespace {

class Progress : public GameTest {
protected:
    static ProgressManager& Manager() { return ProgressManager::Instance(); }

    // The purse is read, not the counter on screen, which may catch up later. Nothing else may
    // touch the coins in between.
    static int PayFor(const Wins& wins) {
        const int before = Coins();
        RecordWins(wins);
        return Coins() - before;
    }
};

TEST_F(Progress, EachLevelMedalAndStarIsPaidOnceAndAnnounced) {
    Start();
    EXPECT_EQ(PayFor({3, GAME_MODE::DAILY}), 0);
    EXPECT_EQ(PayFor({2, GAME_MODE::CLASSIC, "2"}), 0);
    // Wins add up across modes: 3 daily, 2 classic and 5 classic make the tenth win and level 2.
    // Three more make ten classic wins, and the last two make ten in category 1, so each call
    // crosses a single threshold.
    EXPECT_EQ(PayFor({5, GAME_MODE::CLASSIC, "1"}), 10);
    EXPECT_EQ(Toast(), "Congratulations!\nLevel 2 reached!");

    EXPECT_EQ(PayFor({3, GAME_MODE::CLASSIC, "1"}), 10);
    EXPECT_EQ(Toast(), "Classic\nCongratulations, Level 1 reached!");

    EXPECT_EQ(PayFor({2, GAME_MODE::CLASSIC, "1"}), 20);
    EXPECT_EQ(Toast(), "Congratulations!\nBronze medal in " + LevelData().GetCategory("1")->GetName());
    WaitUntil([this] { return CoinsShown() == Coins(); });

    Restart();
    EXPECT_EQ(PayFor({1, GAME_MODE::CLASSIC, "1"}), 0);
}

// The toasts join their praise and its mark in code, and French sets the mark off from its word with a
// space that never breaks, as in every French text.
TEST_F(Progress, AFrenchToastKeepsEachMarkOnTheLineOfItsWord) {
    Start();
    SettingsManager::Instance().ChangeLanguage("fr");
    // As above: a player level, a classic trophy, a medal.
    PayFor({3, GAME_MODE::DAILY});
    PayFor({2, GAME_MODE::CLASSIC, "2"});
    for (const Wins& wins : {Wins{5, GAME_MODE::CLASSIC, "1"}, Wins{3, GAME_MODE::CLASSIC, "1"},
                             Wins{2, GAME_MODE::CLASSIC, "1"}}) {
        // The payment shows that a new step was reached, so the toast read next is not one left
        // from the step before.
        ASSERT_GT(PayFor(wins), 0);
        EXPECT_TRUE(SetsOffItsMarks(Toast()));
    }
}

TEST_F(Progress, ASpanishToastOpensItsExclamation) {
    Start();
    SettingsManager::Instance().ChangeLanguage("es");
    PayFor({3, GAME_MODE::DAILY});
    PayFor({2, GAME_MODE::CLASSIC, "2"});
    ASSERT_GT(PayFor({5, GAME_MODE::CLASSIC, "1"}), 0) << "a player level";
    EXPECT_THAT(Toast(), testing::StartsWith("\u00A1Enhorabuena!\n"));
}

TEST_F(Progress, SeveralStepsAtOneWinAreAllPaid) {
    // The thirtieth win is both a step of ten for the player and the end of a trophy in message
    // mode, so 10 and 20 coins fall due together.
    StoreWins(dataFolder.Path(), {{29, GAME_MODE::MESSAGE}});
    Start();
    EXPECT_EQ(PayFor({1, GAME_MODE::MESSAGE}), 10 + 20) << "a player level and a whole trophy";
}

TEST_F(Progress, RemoteTablesReplaceTheBuiltInOnesUnlessTheyAreUnsound) {
    SetRemoteValues(
        {{"progress_player", R"({"player_progress": {"steps": [{"level": 0, "step": 0}]}})"},
         {"progress_category", R"({"category_progress": [{"games": 1, "reward": 1}, {"games": 1, "reward": 1},
                          {"games": 1, "reward": 1}, {"games": 1, "reward": 1}, {"games": 1, "reward": 1}]})"}});
    Start();
    EXPECT_EQ(Manager().GetPlayerProgress().step, 10);
    // Five medals at one game and one coin each pay 5 at once. Seven wins stay below the player's
    // step of 10, so no level adds to it.
    EXPECT_EQ(PayFor({7, GAME_MODE::DAILY, "1"}), 5);
    EXPECT_THAT(Toast(), testing::HasSubstr("Platinum")) << "the fifth medal has no name of its own";
    EXPECT_EQ(Manager().GetTrophyInfo(9).key, "MASTER");
}

TEST_F(Progress, PrizeRecordsSurviveARestartAndUnreadableOnesAreDropped) {
    save_file::Write(dataFolder / "progress_manager", R"({"data_processed": 1,
        "trophies": ["TROPHY_2;2;10;tRuE", "TROPHY_3;3;10"], "checkpoints": ["CHECKPOINT_9;9;x;no"]})");
    Start();
    EXPECT_FALSE(log.Has("Migrate Data"));
    EXPECT_FALSE(Manager().IsCheckpointCollected(9));
    Manager().CollectCheckpoint(9, 5);
    Manager().CollectCheckpoint(12, 5);

    Restart();
    EXPECT_TRUE(Manager().IsCheckpointCollected(12));
    // The flag is read in any mix of capitals and written as True, and TROPHY_3 goes because its
    // fourth field is missing. CHECKPOINT_9 stays with its unreadable reward as 0, which
    // collecting it later with 5 does not change.
    EXPECT_EQ(Manager().Save(), ParseJson(R"({"data_processed": 1, "trophies": ["TROPHY_2;2;10;True"],
        "checkpoints": ["CHECKPOINT_9;9;0;True", "CHECKPOINT_12;12;5;True"]})"));
}

TEST_F(Progress, BackPayForAnAbsurdCampaignComesPromptlyAndSaturates) {
    SetRemoteValues(
        {{"progress_game_mode", R"({"game_modes": [{"mode": "campaign", "checkpoints": {"step": 10},
                          "progress": [{"step": 10, "reward_star": 2147483647, "reward_trophy": 2147483647}]}]})"}});
    Start();
    // Each star alone is worth the largest int, so a plain sum would overflow at the second one.
    EXPECT_EQ(Manager().MigrateData(999'999), std::numeric_limits<int>::max());
}

TEST_F(Progress, TheMigrationRecordsEachPrizeForTheChunkWhoseWinPaysIt) {
    // With the built-in tables, trophy stars fall on levels 10, 20, 35 and 50, and checkpoints on every tenth
    // level from 40 that no trophy takes. The chunks begin at levels 1, 4, 8, 11, 14, 18, 22, 27, 30, 33, 37,
    // 42, 46, 51, 54, 57 and 61.
    const struct {
        int reached;
        std::vector<std::string> trophies;
        std::vector<std::string> checkpoints;
        int coins;
    } cases[] = {
        {0, {}, {}, 0},
        {1, {}, {}, 0},
        {3, {"TROPHY_2;2;10;True"}, {}, 10},
        {12,
         {"TROPHY_2;2;10;True", "TROPHY_5;5;20;True", "TROPHY_9;9;20;True", "TROPHY_12;12;20;True"},
         {"CHECKPOINT_10;10;10;True"},
         80},
        {15,
         {"TROPHY_2;2;10;True", "TROPHY_5;5;20;True", "TROPHY_9;9;20;True", "TROPHY_12;12;20;True"},
         {"CHECKPOINT_10;10;10;True", "CHECKPOINT_15;15;10;True"},
         90},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.reached);
        Quit();
        // The file goes only after the game has quit, so that a save on quitting cannot bring it
        // back.
        remove(dataFolder / "progress_manager");
        Start();
        ASSERT_EQ(Manager().Save()["trophies"], Json::array());

        EXPECT_EQ(Manager().MigrateData(each.reached), each.coins);
        EXPECT_EQ(Manager().Save()["trophies"], Json(each.trophies));
        EXPECT_EQ(Manager().Save()["checkpoints"], Json(each.checkpoints));
    }
    // The records left by the last case must match the rule for prizes chunk by chunk. A trophy
    // goes before a checkpoint: chunk 12 holds level 50, where both fall, and records the trophy
    // alone.
    for (int chunk = 0; chunk <= 15; ++chunk) {
        const auto played = LevelData().GetChunk(chunk);
        const bool trophy = Manager().ShouldHaveTrophyPrize(played.get()).has_value();
        EXPECT_EQ(Manager().IsTrophyCollected(chunk), trophy);
        EXPECT_EQ(Manager().IsCheckpointCollected(chunk),
                  !trophy && Manager().ShouldHaveCheckpointPrize(played.get()).has_value());
    }
}

TEST_F(Progress, ACampaignFromBeforeThePrizesIsPaidForOnce) {
    // Chunks 0 to 2 cover levels 1 to 10 and so hold a single prize, the trophy star on level 10,
    // worth 10 coins.
    save_file::Write(dataFolder / "campaign_manager", R"({"campaign_progress": [
        "0&&&0_0;9|0_1;9|0_2;9|0_3;9|0_4;9&&&", "1&&&1_0;9|1_1;9|1_2;9|1_3;9|1_4;9&&&",
        "2&&&2_0;9|2_1;9|2_2;9|2_3;9|2_4;9&&&"]})");
    Start();
    WaitForPopup("REWARDED_COINS");
    EXPECT_EQ(TextOf("UIRewardCoinsPopUp/*/messageText"),
              "Congratulations\nYour progress so far has earned you 10 coins!");
    EXPECT_EQ(Manager().Save()["trophies"].size(), 1U);

    Restart();
    Wait(3);
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Coins(), *CoinsManager::coinsStart + 10);
}

}  // namespace
}  // namespace quendale
