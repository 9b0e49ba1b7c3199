#include <gmock/gmock.h>

#include <string>

#include "game/puzzle/qd_data.h"
#include "support/game/board_moves.h"
#include "support/game/campaign_test.h"

namespace quendale {
namespace {

class CampaignJourney : public CampaignTest {
protected:
    void ScrollToTheStart() {
        ScrollUntil([&] { return TextsOf("levelText1").at(0) == "1"; }, -2);
    }

    void BackToTheMap() {
        Tap("cancelButton");
        WaitForMap();
    }
};

TEST_F(CampaignJourney, ANewPlayerWinsTheFirstChunkAndFindsItAllAtTheNextStart) {
    // The first level is then slow enough for two stars, however short its time limit would be.
    SetRemoteValues({{"campaign_settings", R"({"use_timer": false})"}});
    Start();
    OpenMap();
    const int startingCoins = CoinsShown();
    EXPECT_EQ(TextOf("levelText2"), "1");
    EXPECT_FALSE(Sees("bonusCoinsText"));

    StartLevel(1);
    Wait(LevelData().GetLevel(0)->GetTime3Stars());
    Win();
    for (int level = 2; level <= 3; ++level) {
        Tap("nextButton");
        Win();
    }
    BackToTheMap();
    EXPECT_EQ(TextOf("levelText2"), "4");
    EXPECT_EQ(CoinsShown(), startingCoins + 2 + 3 + 3);

    ScrollToTheStart();
    TapText("20");
    Win();
    BackToTheMap();

    Restart();
    EXPECT_THAT(TextOf("campaignLevelText"), testing::EndsWith("4"));
    OpenMap();
    EXPECT_EQ(CoinsShown(), startingCoins + 8 + 20);
    EXPECT_EQ(TextOf("levelText2"), "4");
    ScrollToTheStart();
    EXPECT_EQ(StatusOf("0_0"), Status::SOLVED_2);
    EXPECT_EQ(StatusOf("0_1"), Status::SOLVED_3);
    EXPECT_EQ(StatusOf("0_2"), Status::SOLVED_3);
    EXPECT_EQ(StatusOf("0_0_bonus"), Status::BONUS_SOLVED);
}

TEST_F(CampaignJourney, LevelTenWinsATrophy) {
    GiveSolvedLevels(9);
    Start();
    OpenMap();
    const int coins = CoinsShown();
    EXPECT_FALSE(CanTap("UICampaignTrophy/*/button"));

    StartLevel(10);
    SolveBoard(Game());
    EXPECT_EQ(TextOf("trophyLevelText"), "Beginner");
    EXPECT_EQ(Popup(), "");
    Tap("close1Button");
    WaitForPopup("FINISH");
    BackToTheMap();

    EXPECT_EQ(CoinsShown(), coins + 3 + 10);
    EXPECT_EQ(TextOf("levelText2"), "11");
    ScrollTo("UICampaignTrophy/*/button", -1);
    EXPECT_TRUE(CanTap("UICampaignTrophy/*/button"));
}

}  // namespace
}  // namespace quendale
