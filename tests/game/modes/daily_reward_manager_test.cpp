/*
 * Checks the seven-day cycle of daily rewards: the coins it offers, the days it marks as
 * collected, when it pays, and when its popup opens by itself. Most checks reduce the cycle to one
 * line of text, so a changed value and a lost mark show up alike. Settings, saves and clock times
 * are set from outside, and the manager must keep collected days through all of them.
 */
#include "game/modes/daily/daily_reward_manager.h"

#include "game/config/settings_manager.h"
#include "game/wallet/coins_manager.h"
#include "support/game/game_test.h"

namespace quendale {
namespace {

class DailyRewards : public GameTest {
protected:
    static DailyRewardManager& Rewards() { return DailyRewardManager::Instance(); }

    // The days' coins, with "*" after the collected ones.
    static std::string Cycle() {
        std::string text;
        // Asking for a day past the last one gives null, which ends the loop.
        for (int index = 0; const DailyRewardLevel* day = Rewards().GelDailyRewardLevel(index); ++index) {
            text += fmt::format("{}{}{}", index ? " " : "", day->coins, day->solved ? "*" : "");
        }
        return text;
    }
};

TEST_F(DailyRewards, ABadRemoteSettingNeverCostsACollectedDay) {
    Start();
    Rewards().CollectDailyReward();

    // The order matters: the short list and the one with a negative value are refused and leave
    // the values of the first case. Text that cannot be read brings a built-in cycle instead, with
    // 30 on its sixth day, where the tests without a setting see 20.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"daily_values":[1,2,3,4,5,6,7]})", "1* 2 3 4 5 6 7"},
        {R"({"daily_values":[9,9,9]})", "1* 2 3 4 5 6 7"},
        {R"({"daily_values":[9,9,9,9,9,9,-9]})", "1* 2 3 4 5 6 7"},
        {R"({"daily_values":)", "10* 10 10 20 20 30 100"},
    };
    for (const auto& [setting, cycle] : cases) {
        SetRemoteValues({{"weekly_reward_info", setting}});
        Restart();
        EXPECT_EQ(Cycle(), cycle) << setting;
        EXPECT_FALSE(Rewards().IsDailyRewardAvailable());
    }
}

TEST_F(DailyRewards, SkipsStoredDaysThatAreOutOfRange) {
    // Days run from 0 to 6. Of the entries only "1;10;1" has three parts and a valid day, and the
    // current day 7 falls back to 0.
    Store("daily_reward_manager", {{"daily_reward_time", "20260315000000"},
                                   {"current_daily_reward", 7},
                                   {"daily_reward_progress", {"1;10;1", "7;10;1", "-1;10;1", "2;1"}}});
    Start();
    EXPECT_EQ(Cycle(), "10 10* 10 20 20 20 100");
    EXPECT_TRUE(Rewards().IsCurrentReward(0));
}

TEST_F(DailyRewards, PaysOnceADayAlsoWhenTheClockIsSetBack) {
    StartAt("2026-03-14T23:00:00");
    Rewards().CollectDailyReward();
    // One hour is left until midnight, when the next reward falls due.
    EXPECT_NEAR(Rewards().GetTimeUntilNextReward(), 3600, 10);

    // First later on the same day, then on the day before: neither may pay again, so the balance
    // stays at 101 plus 10.
    for (const char* time : {"2026-03-14T23:59:00", "2026-03-13T10:00:00"}) {
        SetClock(time);
        Wait(2);
        EXPECT_EQ(Rewards().CollectDailyReward(), CoinsManager::kNoTransaction) << time;
    }
    EXPECT_EQ(Coins(), 111);
    EXPECT_EQ(Cycle(), "10* 10 10 20 20 20 100");
}

TEST_F(DailyRewards, TheStartUpPopupStaysAwayWhenSwitchedOffOrAPushIsWaiting) {
    Start();
    SettingsManager::Instance().ShowedPushPermission = true;
    Quit();

    keepsRewardPopup = true;
    DropPushMessage(dataFolder.Path(), R"({"data": {"UNKNOWN": "1"}})");
    Start();
    Wait(5);
    EXPECT_EQ(Popup(), "");

    SetRemoteValues({{"weekly_reward_info", R"({"enabled":true,"init_popup":false})"}});
    Restart();
    Wait(5);
    EXPECT_EQ(Popup(), "");
    // The setting silences the popup alone, and the reward can still be collected.
    EXPECT_TRUE(Rewards().IsDailyRewardAvailable());
}

}  // namespace
}  // namespace quendale
