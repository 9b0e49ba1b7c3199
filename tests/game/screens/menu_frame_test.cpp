/*
 * Checks what happens beneath screens stacked on one another: the game pauses and resumes, which
 * is read from the reported events, and the back stack can be printed for debugging.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/navigation/screen_manager.h"
#include "support/game/board_moves.h"
#include "support/game/campaign_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;

class MenuFrame : public CampaignTest {
protected:
    std::vector<std::string> ReportedStatuses() const {
        std::vector<std::string> statuses;
        for (const auto& line : Events("game")) {
            statuses.push_back(line.at("params").at("status"));
        }
        return statuses;
    }

    void GoBackTo(std::string_view screen) { Enter("menuContainer/*/backButton", screen); }
};

TEST_F(MenuFrame, AGameRestsBehindItsWindowsAndResumesOnlyWhenTheBoardIsBack) {
    Start();
    OpenMap();
    StartLevel(1);
    // The game has to be running before a window covers it, or there would be nothing to pause.
    WaitForPlay(Game());

    Enter("UIGameScreen/*/coinsButton", "COINS");
    EXPECT_THAT(ReportedStatuses(), ElementsAre("STARTED", "PAUSED"));
    GoBackTo("GAME");

    Enter("UIGameScreen/*/settingsButton", "SETTINGS");
    Enter("menuContainer/*/coinsButton", "COINS");
    GoBackTo("SETTINGS");
    // Going from settings to coins and back adds no event, since the board stayed covered; the
    // second RESUMED comes only with the return to GAME.
    EXPECT_THAT(ReportedStatuses(), ElementsAre("STARTED", "PAUSED", "RESUMED", "PAUSED"));
    GoBackTo("GAME");
    EXPECT_THAT(ReportedStatuses(), ElementsAre("STARTED", "PAUSED", "RESUMED", "PAUSED", "RESUMED"));
}

TEST_F(MenuFrame, TheBackStackCanBeReadOutOnceTheDebugLayerIsOn) {
    Start();
    EXPECT_FALSE(Sees("debugButton"));
    World::Current().Root().Find("DebugCanvas")->SetActive(true);
    ScreenManager::Instance().GoToSecretMessageCreate();

    Tap("debugButton");
    // Oldest screen first, with c: before the current one. MESSAGE is on the stack although the
    // test went straight to MESSAGE_CREATE.
    EXPECT_EQ(TextOf("debugText"), "MAIN\nMESSAGE\nc:MESSAGE_CREATE");
    Tap("debugButton");
    EXPECT_FALSE(Sees("debugText"));
}

}  // namespace
}  // namespace quendale
