/*
 * Covers the coins screen, where a watched video or a given consent pays 50 coins, and the counter
 * that shows the balance changing. Visit brings each test there with exactly 100 coins. The
 * wallet's balance changes at once, while the counter follows when a transaction is animated, so
 * the tests check the two separately.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "over_the_title.h"

namespace quendale {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

class CoinsScreen : public OverTheTitle {
protected:
    static constexpr char kOffer[] = "UICoinItem/*/button";
    static constexpr double kVideoLength = 5;

    void Visit() {
        StartAtRest();
        // Adds the difference, which may be negative: 101 coins need -1. This adjustment is shown
        // like any other transaction, so flights is cleared after it.
        Wallet().StartAnimation(Wallet().AddCoins(100 - Wallet().GetAvailableCoins()));
        flights.clear();
        Manager().Show(SCREENS::COINS);
        WaitForScreen("COINS");
    }

    // The balance, and the badge while it shows.
    std::vector<std::string> Counter() { return TextsOf("menuContainer/UICoins"); }
};

TEST_F(CoinsScreen, AWatchedVideoPaysAndTheOfferRestsForAnHour) {
    Visit();
    EXPECT_EQ(TextOf("UICoinItem/*/coinsText"), "+50 Coins");
    Tap(kOffer);
    // The coins are paid once the video has run, even before the advert is closed; the flight
    // waits for the closing.
    Wait(kVideoLength + 3);
    EXPECT_EQ(Wallet().GetAvailableCoins(), 150);
    Tap("advertCloseButton");
    Wait(2);
    EXPECT_THAT(flights, ElementsAre("+50 from iconImageT"));
    EXPECT_THAT(Counter(), ElementsAre("150", "+50"));
    EXPECT_EQ(TextOf("currentCoinsText"), "150");
    EXPECT_THAT(TextOf("videoTimoutText"), StartsWith("00:59:5"));
    EXPECT_FALSE(CanTap(kOffer));

    World::Current().SetWallClock(UtcNow() + 1h);
    Frames();
    EXPECT_TRUE(CanTap(kOffer));
    EXPECT_FALSE(Sees("videoTimoutText"));
}

TEST_F(CoinsScreen, AVideoThatIsClosedEarlyPaysNothingAndKeepsTheOffer) {
    Visit();
    Tap(kOffer);
    Wait(kVideoLength / 2);
    Tap("advertCloseButton");
    Wait(kVideoLength);
    EXPECT_EQ(TextOf("currentCoinsText"), "100");
    EXPECT_TRUE(CanTap(kOffer));
}

TEST_F(CoinsScreen, LeavingRightAfterTheRewardStillPays) {
    Visit();
    Tap(kOffer);
    // The offer stops being due at the moment of the reward, so Back comes before the coins could
    // be shown.
    WaitUntil([] { return !Wallet().ShouldShowDailyReward(); }, kVideoLength + 1);
    Manager().Back();
    Wait(1);
    EXPECT_EQ(Wallet().GetAvailableCoins(), 150);
}

TEST_F(CoinsScreen, WhoeverDeclinedConsentIsPaidForGivingItInPlaceOfAVideo) {
    settings["consent_required"] = true;
    Start();
    Wait(5);
    Restart();
    Tap("consentDeclineButton");
    Quit();
    Visit();

    Tap(kOffer);
    Tap("consentDeclineButton");
    Wait(1);
    EXPECT_EQ(TextOf("currentCoinsText"), "100");
    Tap(kOffer);
    Tap("consentAcceptButton");
    // One second is too short for the five-second video, so these coins can only come from the
    // consent.
    Wait(1);
    EXPECT_EQ(TextOf("currentCoinsText"), "150");
}

TEST_F(CoinsScreen, ASecondTransactionTakesTheCounterOverFromTheFirst) {
    Visit();
    Wallet().UseCoins(20);
    Wait(0.5);
    EXPECT_THAT(Counter(), ElementsAre("80", "-20"));

    // Both are booked at once, but the counter shows them in turn: 80 + 5 = 85, then 85 + 7 = 92.
    Wallet().StartAnimation(Wallet().AddCoins(5), Node("currentCoinsText").object);
    Wallet().StartAnimation(Wallet().AddCoins(7), Node("currentCoinsText").object);
    Wait(1);
    EXPECT_THAT(Counter(), ElementsAre("85"));
    Wait(1);
    EXPECT_THAT(Counter(), ElementsAre("92", "+7"));

    // A payment that nobody animates is caught up with in the end.
    Wallet().AddCoins(8);
    Wait(7);
    EXPECT_THAT(Counter(), ElementsAre("100"));
    EXPECT_EQ(World::Current().FindObject("CoinCanvas"), nullptr);
}

}  // namespace
}  // namespace quendale
