/*
 * Plays the campaign through CampaignManager: which level comes next, what a solved level pays,
 * what is stored, and when the finish popup shows. Most tests lay down stored records or solved
 * levels, call Start, pick a level with Select and solve its board with Solve, then compare coins,
 * records and popups. Records must be given before Start, which reads them.
 */
#include "game/modes/campaign/campaign_manager.h"

#include <gmock/gmock.h>

#include "game/config/settings_manager.h"
#include "game/navigation/screen_manager.h"
#include "game/puzzle/digit_table.h"
#include "game/puzzle/qd_data.h"
#include "support/game/board_moves.h"
#include "support/game/campaign_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

// A record holds the chunk, its solved levels as id;time joined by |, and then its bonus levels,
// with &&& between the parts. This one solves all three levels of chunk 0, so the campaign goes on
// at level 4.
constexpr char kFirstChunk[] = "0&&&0_0;9|0_1;9|0_2;9&&&";

class Campaign : public CampaignTest {
protected:
    static CampaignManager& Manager() { return CampaignManager::Instance(); }

    void Select(const QDCampaignLevel& level) { Manager().OnLevelSelected(level, true); }
    // Takes the number a player sees, which counts from 1, while LevelData counts from 0.
    void Select(int number) { Select(*LevelData().GetLevel(number - 1)); }

    // The coins that solving the game just begun pays.
    int Solve() {
        const int before = Coins();
        SolveBoard(Game());
        return Coins() - before;
    }
};

TEST_F(Campaign, GoesOnFromWhatWasStored) {
    // The campaign goes on after the furthest solved level, even past gaps: 2_0 is level 8, so the
    // answer is 9 although chunk 1 is damaged. Unknown levels and chunks that do not exist are
    // passed over, and the order of the records does not matter.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{}, 1},
        {{"0&&&0_0;0&&&"}, 2},
        {{kFirstChunk}, 4},
        {{kFirstChunk, "1&&&&&&"}, 4},
        {{kFirstChunk, "damaged", "2&&&2_0;9&&&"}, 9},
        {{kFirstChunk, "1&&&unknown;9&&&"}, 4},
        {{kFirstChunk, "2147483647&&&&&&"}, 4},
        {{"1&&&1_0;9|1_1;9&&&", kFirstChunk}, 6},
    };
    for (const auto& [records, level] : cases) {
        GiveRecords(records);
        Start();
        EXPECT_EQ(Manager().GetCurrentLevelIndex(), level) << testing::PrintToString(records);
        Quit();
    }
}

TEST_F(Campaign, AReplayPaysOnlyForNewStarsAndKeepsTheBestTime) {
    // Level 1 was solved in 900, slow enough for one star, so a quick replay earns the other two
    // and pays 2. The 0.001 of level 2 cannot be beaten, so its replay pays nothing and the time
    // stays.
    GiveRecords({"0&&&0_0;900|0_1;0.001|0_2;900&&&0_0_bonus;900", "1&&&1_0;9&&&"});
    Start();

    Select(1);
    EXPECT_EQ(Solve(), 2);
    Select(2);
    EXPECT_EQ(Solve(), 0);
    Select(*LevelData().GetBonusLevel(0));
    EXPECT_EQ(Solve(), 0);

    EXPECT_THAT(
        StoredRecords(),
        ElementsAre(MatchesRegex(R"(0&&&0_0;[0-9]\.?[0-9]*\|0_1;0\.001\|0_2;900&&&0_0_bonus;[0-9]\.?[0-9]*)"),
                    "1&&&1_0;9&&&"));
    EXPECT_EQ(Manager().GetCurrentLevelIndex(), 5);
}

TEST_F(Campaign, WalksFromChunkToChunk) {
    Start();
    Manager().RunTest1();
    Restart();
    Manager().TestNextLevel();
    EXPECT_EQ(Manager().GetPlayingLevelIndex(), 21);
    // Index 19 is level 20, the one just before the level being played. Its time was stored before
    // the restart.
    EXPECT_EQ(Manager().GetLevelSolvedTime(*LevelData().GetLevel(19)), 20);
}

TEST_F(Campaign, ABonusLevelIsKeptWithItsOwnChunkWhereverThatRecordStands) {
    // The record of chunk 2 stands second in the list, at position 1. A lookup by position instead
    // of by chunk number would find it for chunk 1, which the last check rules out.
    GiveRecords({kFirstChunk, "2&&&2_0;9|2_1;9|2_2;9&&&", "3&&&3_0;9&&&"});
    Start();

    Select(*LevelData().GetChunk(2)->GetBonusLevel(1));
    EXPECT_EQ(Solve(), 20);

    EXPECT_THAT(StoredRecords(),
                ElementsAre(kFirstChunk, MatchesRegex("2&&&.*&&&2_1_bonus;.+"), "3&&&3_0;9&&&"));
    EXPECT_EQ(Manager().GetChunkProgress(1), nullptr);
}

TEST_F(Campaign, MovesOnAndPaysAPrizeOnceThoughTheFinishPopupIsReplaced) {
    const int withCheckpoint = DigitTable::NormalLevels().ChunkOf(39);
    // The 0-based index of the next chunk's first level equals the 1-based number of this chunk's
    // last level, which is the one that reaches the checkpoint.
    const int last = DigitTable::NormalLevels().FirstIndexOf(withCheckpoint + 1);
    GiveSolvedLevels(last - 1);
    Start();

    Select(last);
    // Three coins for the new stars and ten for the checkpoint. The replays below pay neither.
    EXPECT_EQ(Solve(), 3 + 10);
    EXPECT_EQ(TextOf("UICheckpointOverlay/*/titleText"), "Checkpoint reached!");
    Tap("close1Button");
    WaitForPopup("FINISH");
    // Another popup takes the place of the finish popup before the player can answer it. Progress
    // must not depend on that answer.
    ScreenManager::Instance().Show(POPUPS::MESSAGE, {std::string("News")});
    ScreenManager::Instance().ClosePopup();
    EXPECT_EQ(Manager().GetCurrentLevelIndex(), last + 1);

    Select(last);
    EXPECT_EQ(Solve(), 0);
    WaitForPopup("FINISH");
    EXPECT_FALSE(Sees("close1Button"));

    Tap("retryButton");
    EXPECT_EQ(Solve(), 0);
    EXPECT_EQ(Manager().GetPlayingLevelIndex(), last);
}

TEST_F(Campaign, ASecondStartReplacesTheFirstAndIsPaidOnce) {
    GiveSolvedLevels(1, 900);
    Start();

    Select(1);
    // Starts level 2 while level 1 is still open. Only the second game may count: it pays 3, one
    // game is recorded, and level 1 keeps its time of 900.
    Select(2);
    EXPECT_EQ(Solve(), 3);

    EXPECT_EQ(AllTime()._TotalGamesPlayed, 1);
    EXPECT_THAT(StoredRecords(), ElementsAre(MatchesRegex(R"(0&&&0_0;900\|0_1;.+&&&)")));
}

TEST_F(Campaign, TheFinishPopupWaitsForItsBoardAndStaysAwayFromAnother) {
    Start();
    Select(1);
    Solve();
    // Covers the board before the popup is due. The popup has to wait, not get lost, and it
    // appears after the way back.
    ScreenManager::Instance().Show(SCREENS::COINS);
    Wait(4);
    EXPECT_EQ(Popup(), "");
    ScreenManager::Instance().Back();
    WaitForPopup("FINISH");

    Tap("nextButton");
    Solve();
    // Here the solved board is replaced by a new game, so the popup of the old one must not appear
    // over it or stop its clock.
    Select(3);
    Wait(4);
    EXPECT_EQ(Popup(), "");
    EXPECT_TRUE(GameManager::Instance().IsTimeRunning());
}

TEST_F(Campaign, NoTimeCurveMakesALimitLongerThanADay) {
    // The curve asks for a value near the largest float. The limit is held at 24 * 60 * 60 = 86400
    // seconds, and the tolerance covers the time that has already run.
    SetRemoteValues({{"campaign_settings", R"({"use_timer": true, "steps": [{"time": 0, "value": 3e38}]})"}});
    Start();
    OpenMap();
    StartLevel(1);
    EXPECT_NEAR(GameManager::Instance().GetTimeLeft(), 24 * 60 * 60, 1);
}

TEST_F(Campaign, ATimeOutIsALossThatKeepsNothing) {
    // Even a curve value of -99 leaves a playable game: the record below shows 5000 milliseconds,
    // which is why the wait allows up to 8 seconds.
    SetRemoteValues({{"campaign_settings", R"({"use_timer": true, "steps": [{"time": 0, "value": -99}]})"}});
    Start();
    const int coins = Coins();
    OpenMap();
    StartLevel(1);

    // A second after the time-out.
    WaitUntil([] { return GameManager::Instance().ActiveGameState() == GameManager::GAME_STATE::FINISHED; },
              8);
    // Together the two waits place the message between 0.9 and 1.1 seconds after the time-out.
    Wait(0.9);
    EXPECT_EQ(Popup(), "");
    WaitForPopup("MESSAGE_OPTIONS", 0.2);
    Tap("negativeButton");
    WaitForMap();

    EXPECT_EQ(StatusOf("0_0"), Status::NEXT);
    EXPECT_EQ(Manager().GetChunkProgress(0), nullptr);
    EXPECT_EQ(Coins(), coins);
    // The campaign keeps no progress and the coins stay the same, but the statistics do count the
    // lost game.
    EXPECT_THAT(AllTime()._Records, ElementsAre(testing::AllOf(testing::Field(&GameRecord::success, false),
                                                               testing::Field(&GameRecord::time, 5000))));
}

TEST_F(Campaign, ALevelHasTheSameWordsWheneverTheLanguageWasChosen) {
    GiveRecords({kFirstChunk, "500&&&&&&"});
    const auto wordsOfTheCurrentLevel = [&] {
        Select(*Manager().GetCurrentLevel());
        // The words are read only once the board is ready for play.
        WaitForPlay(Game());
        return ReadBoard(Game()).openWords;
    };
    Start();
    SettingsManager::Instance().ChangeLanguage("de");
    const std::vector<std::string> afterTheChange = wordsOfTheCurrentLevel();

    // The first reading had the language changed while running, the second has it loaded from the
    // settings at the start. The words must be the same, though their order may differ.
    Restart();
    EXPECT_THAT(wordsOfTheCurrentLevel(), testing::UnorderedElementsAreArray(afterTheChange));
}

}  // namespace
}  // namespace quendale
