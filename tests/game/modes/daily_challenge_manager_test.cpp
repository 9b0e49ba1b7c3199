/*
 * Plays the four daily challenges through the real screens and checks their progress, time limits,
 * bonus and change of day. Stored progress and remote times go in before the start, then taps and
 * solved boards drive the game while the clock is moved by hand. The date is the thread through
 * these tests: progress belongs to the day on which a game began, and the bonus is paid once for
 * that day.
 */
#include "game/modes/daily/daily_challenge_manager.h"

#include <gmock/gmock.h>

#include "support/game/board_moves.h"
#include "support/game/game_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;

class DailyChallenges : public GameTest {
protected:
    static DailyChallengeManager& Daily() { return DailyChallengeManager::Instance(); }

    // Stores the entries, written as "index;solved", under 14 March 2026. Tests that move the
    // clock past that date see a new day with nothing solved.
    void StoreToday(const std::vector<std::string>& entries) {
        Store("daily_manager", {{"daily_progression", entries}, {"currentTime", "20260314080000"}});
    }

    void PlayNext() {
        Tap("dailyButton");
        Tap("UIDailyItem/*/button");
        WaitForPlay(Game());
    }
};

TEST_F(DailyChallenges, SkipsStoredEntriesThatNameNoLevel) {
    // The indices run from 0 to 3, so 4 and -1 name no level, and the last number is too large for
    // an int. An entry must have exactly two parts. Only levels 0 and 2 count as solved, which
    // makes 1 the next.
    StoreToday({"0;1", "2;1", "4;1", "-1;1", "x;1", "1;1;1", "3", "99999999999;1"});
    Start();
    EXPECT_EQ(Daily().Save()["daily_progression"], Json({"0;1", "1;0", "2;1", "3;0"}));
    EXPECT_EQ(Daily().GetNextLevel()->index, 1);
}

TEST_F(DailyChallenges, TakesOnlyRemoteTimesThatCanBePlayed) {
    SetRemoteValues(
        {{"daily_time_1", 12.5}, {"daily_time_2", 0}, {"daily_time_3", -5}, {"daily_time_4", 1e30}});
    Start();
    std::vector<float> times;
    for (const DailyLevel& level : Daily().Levels()) times.push_back(level.time);
    // 12.5 is taken, while zero, a negative and a huge time leave the levels with their own 45, 60
    // and 75 seconds.
    EXPECT_THAT(times, ElementsAre(12.5f, 45, 60, 75));
}

TEST_F(DailyChallenges, ATimeOutOffersAnotherTryAndAWinReportsTheTimeLeft) {
    SetRemoteValues({{"daily_time_1", 8.9}});
    Start();
    PlayNext();
    // At once.
    WaitUntil([] { return GameManager::Instance().ActiveGameState() == GameManager::GAME_STATE::FINISHED; },
              10);
    Frames();
    EXPECT_EQ(Popup(), "MESSAGE_OPTIONS");
    WaitForPopup("MESSAGE_OPTIONS");
    EXPECT_FALSE(LastGame().success);
    // A lost game reports the time limit in whole seconds, so 8.9 seconds give 8000 milliseconds.
    EXPECT_EQ(LastGame().time, 8000);
    EXPECT_EQ(Daily().GetDailyPercentage(), 0);

    Tap("positiveButton");
    WaitForPlay(Game());
    Wait(5);
    SolveBoard(Game());
    // Read right after the solve and before the popup arrives, because the result must hold the
    // time left at the moment of solving and not at the end of the animations.
    const float left = GameManager::Instance().GetTimeLeft();
    WaitForPopup("FINISH");
    EXPECT_EQ(LastGame().boardID, "DAILY_0");
    EXPECT_NEAR(LastGame().time, left * 1000, 1);
    EXPECT_EQ(TextOf("UIFinishPopUp/*/timeText"), fmt::format("00:{:02}", LastGame().time / 1000));
    // Both tries are logged, the lost and the won. The event counts the challenges from 1, the
    // board ID from 0.
    EXPECT_EQ(Events("DAILY_1").size(), 2);
}

TEST_F(DailyChallenges, AGameThatRunsPastMidnightCountsForTheDayItBegan) {
    // With three solved, the game started below is the fourth, and its win completes the day.
    StoreToday({"0;1", "1;1", "2;1"});
    Start();
    Tap("dailyButton");
    Tap("UIDailyItem/*/button");
    // The daily screen is still in sight, and watching the date.
    SetClock("2026-03-15T00:00:01");
    SolveBoard(Game());
    // The last of the day's four leaves its board after two seconds.
    Wait(1.9);
    EXPECT_EQ(Screen(), "GAME");
    WaitForScreen("DAILY", 0.2);

    // The 101 coins of the start and 50 for completing the old day, although the clock already
    // shows the next one.
    EXPECT_EQ(TextOf("menuContainer/*/coinsText"), "151");
    EXPECT_EQ(Daily().GetDailyPercentage(), 0);
    EXPECT_TRUE(Daily().ShouldShowCoinAnimation());
}

// Declared ahead because the parameter type below points to its methods, while the class itself
// needs that type as its parameter.
class AllSolvedToday;

// Something a player does on a day whose four challenges an earlier run solved and paid for, and the coins
// that it brings by itself.
struct AfterTheBonus {
    std::string name;
    void (AllSolvedToday::*act)();
    int coins;

    // Found by the test library when it prints a parameter, so a failure shows the name and not
    // raw bytes.
    friend void PrintTo(const AfterTheBonus& each, std::ostream* out) { *out << each.name; }
};

// The deeds are public because the list of parameters takes their addresses from outside the
// class.
class AllSolvedToday : public DailyChallenges, public testing::WithParamInterface<AfterTheBonus> {
public:
    // Starts a solved level straight from the main screen, so the game returns there and the daily
    // screen has to be opened by a tap.
    void WinOneAgain() {
        Daily().StartGame(Daily().Levels()[0]);
        SolveBoard(Game());
        WaitForScreen("MAIN");
        Tap("dailyButton");
    }
    void GainOtherCoinsFirst() {
        CoinsManager::Instance().AddCoins(7);
        Tap("dailyButton");
    }
};

TEST_P(AllSolvedToday, PaysAndShowsTheBonusNoMoreUntilTheNextDay) {
    StoreToday({"0;1", "1;1", "2;1", "3;1"});
    Start();
    const int before = Coins();
    (this->*GetParam().act)();
    WaitForScreen("DAILY");
    // Leaves time for a late payment or coin animation to show itself before the checks.
    Wait(3);
    EXPECT_EQ(Coins(), before + GetParam().coins);
    EXPECT_FALSE(Daily().ShouldShowCoinAnimation());
    EXPECT_FALSE(SeesText("+"));

    // The same day and month a year later, which a comparison without the year would take for
    // today.
    SetClock("2027-03-14T10:00:00");
    EXPECT_TRUE(Daily().ShouldShowCoinAnimation());
}

INSTANTIATE_TEST_SUITE_P(Deeds, AllSolvedToday,
                         testing::Values(AfterTheBonus{"WinningOneAgain", &AllSolvedToday::WinOneAgain, 0},
                                         AfterTheBonus{"OtherCoins", &AllSolvedToday::GainOtherCoinsFirst,
                                                       7}),
                         [](const testing::TestParamInfo<AfterTheBonus>& info) { return info.param.name; });

}  // namespace
}  // namespace quendale
