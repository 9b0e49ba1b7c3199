/*
 * Shows reward overlays over the resting title screen and checks when their coins reach the
 * counter and when the caller's callback runs. Each test passes the transaction id from AddCoins
 * to ShowOverlay, then steps time by fixed waits that fall on either side of the expected change.
 */
#include <gmock/gmock.h>

#include "over_the_title.h"

namespace quendale {
namespace {

using testing::ElementsAre;

class Overlay : public OverTheTitle {
protected:
    void SetUp() override { StartAtRest(); }

    int closings = 0;
};

TEST_F(Overlay, ATrophyPaysIntoTheCounterAndClosesOnceHoweverOftenItIsTapped) {
    const int before = Wallet().GetAvailableCoins();
    Manager().ShowOverlay(
        Wallet().AddCoins(10), OVERLAY::CAMPAIGN_TROPHY, [&] { ++closings; }, 1, 2);
    Wait(0.9);
    EXPECT_THAT(TextsOf("UICheckpointOverlay"),
                ElementsAre("You won a trophy!", "Intermediate", "Continue", std::to_string(before)));
    Wait(2);
    EXPECT_EQ(TextOf("UICheckpointOverlay/*/coinsText"), std::to_string(before + 10));

    Tap("close1Button");
    Wait(0.1);
    // A second tap while the overlay is still closing must not run the callback again. It has not
    // run 0.6 seconds after the first tap, and has run exactly once 2.6 seconds after it.
    TapAt({540, 960});
    Wait(0.5);
    EXPECT_EQ(closings, 0);
    EXPECT_FALSE(Manager().IsUncovered(SCREENS::MAIN));
    Wait(2);
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(Manager().IsUncovered(SCREENS::MAIN));
}

TEST_F(Overlay, AChestThatIsClosedEarlyOrReplacedLosesNeitherItsCoinsNorItsCaller) {
    Manager().ShowOverlay(Wallet().AddCoins(5), OVERLAY::CAMPAIGN_CHECKPOINT, [&] { ++closings; });
    Tap("close2Button");
    Manager().ShowOverlay(Wallet().AddCoins(70), OVERLAY::DAILY_REWARD);
    Wait(1.9);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(TextOf("UICheckpointOverlay/*/titleText"), "Daily reward");
    EXPECT_THAT(flights, ElementsAre("+5 from nowhere"));
    // The two waits bracket the chest's own coin flight, which starts between 1.9 and 2.1 seconds
    // after the overlay appears.
    Wait(0.2);
    EXPECT_THAT(flights, ElementsAre("+5 from nowhere", "+70 from Chest"));
}

}  // namespace
}  // namespace quendale
