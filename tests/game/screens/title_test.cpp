/*
 * Checks what the title screen tells a new player, that its buttons lead to their screens and
 * back, and that the weekly reward button follows its remote setting.
 */
#include "support/game/game_test.h"

namespace quendale {
namespace {

using Title = GameTest;

TEST_F(Title, ShowsWhereANewPlayerStandsAndLeadsToEveryScreenAndBack) {
    Start();
    EXPECT_EQ(TextOf("campaignCategoryText"), "Animals");
    EXPECT_EQ(TextOf("campaignLevelText"), "Level 1");
    EXPECT_EQ(TextOf("playerLevelText"), "Newcomer | Level 1");

    const std::pair<const char*, const char*> doors[] = {
        {"campaignButton", "CAMPAIGN"}, {"classicButton", "CLASSIC"},   {"dailyButton", "DAILY"},
        {"messageButton", "MESSAGE"},   {"settingsButton", "SETTINGS"}, {"playerButton", "PLAYER_PROGRESS"},
        {"coinsButton", "COINS"},
    };
    for (const auto& [button, screen] : doors) {
        Tap(button);
        WaitForScreen(screen);
        // Each round has to end on the main screen, because the next button is tapped there.
        Enter("backButton", "MAIN");
    }
}

TEST_F(Title, AWaitingRewardShakesAndADisabledOneIsHiddenAndStill) {
    SetRemoteValues({{"weekly_reward_info", R"({"enabled":true,"init_popup":false})"}});
    Start();
    // The first three seconds let the opening movement settle. The next three then count only
    // lasting changes: some while the reward shakes, none at all when it is disabled.
    Wait(3);
    EXPECT_GT(Wait(3).changed, 0);

    SetRemoteValues({{"weekly_reward_info", R"({"enabled":false,"init_popup":false})"}});
    Restart();
    Wait(3);
    EXPECT_EQ(Wait(3).changed, 0);
    EXPECT_FALSE(Sees("dailyRewardButton"));
}

}  // namespace
}  // namespace quendale
