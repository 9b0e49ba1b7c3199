/*
 * Plays the daily challenges and the daily reward through the interface, from one calendar day to
 * another. The fixture's helpers start the game at a given time, tap and read labels, while
 * SetClock moves the day on under a running game. A day lasts from one local midnight to the next,
 * so the last two tests set TZ to zones where a day is shorter, longer or begins late. The
 * expected balances build on the 101 coins a fresh game shows.
 */
#include <gmock/gmock.h>

#include "game/config/settings_manager.h"
#include "support/game/board_moves.h"
#include "support/game/game_test.h"
#include "support/scoped_variable.h"

namespace quendale {
namespace {

using namespace testing;

class DailyJourney : public GameTest {
protected:
    void ClearTheDay() {
        // So many wins in a row would bring up the rating panel.
        SettingsManager::Instance().AppRaterShown = true;
        // One tap is enough for all four boards: the finish popup's next button leads from each to
        // the following one, and the fourth ends on the DAILY screen by itself.
        Tap("UIDailyItem/*/button");
        for (const char* difficulty : {"Beginner", "Easy", "Medium"}) {
            Win();
            EXPECT_EQ(TextOf("UIFinishPopUp/*/difficultyText"), difficulty);
            Tap("nextButton");
        }
        SolveBoard(Game());
        WaitForScreen("DAILY");
    }

    std::vector<std::string> Rows() { return TextsOf("buttonLabel"); }

    // Starts the game at that time and collects with the popup's main button. Returns the coins it paid.
    int CollectAt(std::string_view time) {
        // Set before the start, because the popup this waits for comes up while the game is
        // starting.
        keepsRewardPopup = true;
        StartAt(time);
        WaitForPopup("DAILY_REWARD");
        const int before = Coins();
        TapText("Collect");
        WaitForPopup("");
        return Coins() - before;
    }

    std::string RewardTimer() { return TextOf("UIDailyRewardPopup/*/timerText"); }
    // The number on the golden tile; empty when there is none.
    std::string ReadyDay() { return Sees("number2Text") ? TextOf("number2Text") : ""; }
    // Days count from 1 and the tiles from 0; at() throws if there is no such tile.
    void TapDay(int number) { TapAt(FindAll("UIDailyRewardItem/button").at(number - 1).rect.Centre()); }
};

TEST_F(DailyJourney, ClearsAllFourForFiftyCoinsAndFindsThemResetAMonthOnAndTheNextDay) {
    Start();
    Enter("dailyButton", "DAILY");
    EXPECT_THAT(Rows(), ElementsAre("Time attack"));
    EXPECT_THAT(TextsOf("difficultyText2"), ElementsAre("Easy", "Medium", "Hard"));

    ClearTheDay();
    EXPECT_THAT(Rows(), AllOf(SizeIs(4), Each("Cleared")));
    EXPECT_FALSE(CanTap("UIDailyItem/*/button"));
    EXPECT_EQ(TextOf("nextStepText"), "New challenges in");
    // The balance shown still lacks the prize here and rises to 151 once the +50 has appeared.
    EXPECT_EQ(CoinsShown(), 101);
    WaitUntil([&] { return SeesText("+50"); });
    EXPECT_EQ(CoinsShown(), 151);
    EXPECT_EQ(Events("daily_collected").size(), 1);

    Restart();
    Enter("dailyButton", "DAILY");
    EXPECT_THAT(Rows(), SizeIs(4));

    StartAt("2026-04-14T10:00:00");
    Enter("dailyButton", "DAILY");
    EXPECT_THAT(Rows(), ElementsAre("Time attack"));
    ClearTheDay();
    // Leaving before the coins have flown leaves no stale balance behind.
    Enter("menuContainer/*/coinsButton", "COINS");
    // 151 from the first day and 50 from this one, though the coins had no time to arrive.
    EXPECT_EQ(TextOf("menuContainer/*/coinsButton"), "201");
    Enter("backButton", "DAILY");

    // The timer rounds up: 1.5 s on, half a second is left and shows as 00:00:01. Another second
    // on, 23:59:59.5 of the new day is left and shows as 24:00:00.
    SetClock("2026-04-14T23:59:58");
    Wait(1.5);
    EXPECT_EQ(TextOf("UIDailyScreen/timerText"), "00:00:01");
    EXPECT_THAT(Rows(), SizeIs(4));
    Wait(1);
    EXPECT_EQ(TextOf("UIDailyScreen/timerText"), "24:00:00");
    EXPECT_THAT(Rows(), ElementsAre("Time attack"));
}

TEST_F(DailyJourney, CollectsSevenDaysInARowThenMissesOne) {
    std::vector<int> paid;
    for (int day = 1; day <= 7; ++day) paid.push_back(CollectAt(fmt::format("2026-03-{:02}T10:00:00", day)));
    EXPECT_THAT(paid, ElementsAre(10, 10, 10, 20, 20, 20, 100));
    Tap("close1Button");

    // Calendar days count, not hours. The 8th at 00:01 and the 9th at 23:58 are almost 48 hours
    // apart and still consecutive, while the 11th at 00:01 comes barely 24 hours later but skips
    // the 10th, so the row starts again at 1.
    EXPECT_EQ(CollectAt("2026-03-08T00:01:00"), 10);
    EXPECT_EQ(CollectAt("2026-03-09T23:58:00"), 10);
    StartAt("2026-03-11T00:01:00");
    WaitForPopup("DAILY_REWARD");
    EXPECT_EQ(ReadyDay(), "1");
    // 101 at first, 190 for the seven days, and 10 for each of the two after them.
    EXPECT_EQ(CoinsShown(), 311);
}

TEST_F(DailyJourney, OnlyTodaysTileCollectsAndTheOpenPopupFollowsTheDays) {
    keepsRewardPopup = true;
    Start();
    WaitForPopup("DAILY_REWARD");
    EXPECT_THAT(RewardTimer(), StartsWith("Collect within 13:59:"));
    TapDay(2);
    EXPECT_EQ(Coins(), 101);

    // The second tap on the same tile and the one on tomorrow's must add nothing: 101 + 10 = 111.
    TapDay(1);
    TapDay(1);
    TapDay(2);
    Wait(3);
    EXPECT_EQ(CoinsShown(), 111);
    EXPECT_EQ(ReadyDay(), "");
    EXPECT_EQ(TextOf("UIDailyRewardPopup/*/closeButton"), "Back");
    EXPECT_THAT(RewardTimer(), StartsWith("Next reward in 13:59:"));

    SetClock("2026-03-15T00:00:00");
    Wait(2);
    EXPECT_EQ(ReadyDay(), "2");
    EXPECT_EQ(TextOf("UIDailyRewardPopup/*/closeButton"), "Collect");
    // The 15th was left uncollected, so the popup, open all the while, falls back to day 1.
    SetClock("2026-03-16T00:00:00");
    Wait(2);
    EXPECT_EQ(ReadyDay(), "1");
}

TEST_F(DailyJourney, MidnightIsTheCalendarsWhenTheClocksChange) {
    const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");

    // 29 March has 23 hours.
    CollectAt("2026-03-29T00:30:00");
    Enter("dailyButton", "DAILY");
    // From 00:30 a usual day would have 23:30 left; the hour skipped in the night takes one off.
    EXPECT_THAT(TextOf("UIDailyScreen/timerText"), StartsWith("22:29:"));
    EXPECT_EQ(CollectAt("2026-03-30T00:01:00"), 10);

    // 25 October has 25: its reward can be collected to the end, and the next one no sooner.
    CollectAt("2026-10-24T10:00:00");
    StartAt("2026-10-25T00:30:00");
    WaitForPopup("DAILY_REWARD");
    EXPECT_THAT(RewardTimer(), StartsWith("Collect within 24:29:"));
    // 24 hours after midnight it is 23:00 by the clock set back, so a day of fixed length would be
    // over by now.
    SetClock("2026-10-25T23:30:00");
    Wait(2);
    EXPECT_EQ(ReadyDay(), "2");
    TapDay(2);
    Wait(2);
    EXPECT_THAT(RewardTimer(), StartsWith("Next reward in 00:29:"));
    // The zone is restored when the test's body ends, so the game is closed while it still holds.
    Quit();
}

TEST_F(DailyJourney, ADayWithoutAMidnightBeginsWithTheJump) {
    // Clocks go from 00:00 straight to 01:00 on 8 March here. At 23:30 the new day is still half
    // an hour off, not an hour and a half.
    const ScopedVariable zone("TZ", "CST5CDT,M3.2.0/0,M11.1.0/1");
    StartAt("2026-03-07T23:30:00");
    Enter("dailyButton", "DAILY");
    EXPECT_THAT(TextOf("UIDailyScreen/timerText"), StartsWith("00:29:"));
    Quit();
}

}  // namespace
}  // namespace quendale
